#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {

/// One thread that does jobs in the order they were posted, for as long as the runtime lives, so that the frame need
/// not. A job may touch nothing that the main thread uses: give it copies. What it has to tell the main thread (a log
/// line, say) it returns as a follow-up, which runs on the main thread at the end of a frame or in WaitUntilIdle.
class Worker final : public System {
public:
    using FollowUp = std::function<void()>;
    using Job = std::function<FollowUp()>;

    Worker();
    ~Worker() override;

    /// From the main thread. Once the runtime shuts down, the job runs at once.
    void Post(Job job);
    /// Blocks until every job posted so far is done, and runs their follow-ups.
    void WaitUntilIdle();

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    void Work(std::stop_token stop);
    void RunFollowUps();

    std::mutex m_lock;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    std::vector<FollowUp> m_followUps;
    bool m_busy = false;
    bool m_stopped = false;
    std::jthread m_thread;
};

/// Whether a frame that needs a result of the worker's waits for it. On virtual clocks, as in the driver and in tests,
/// it does, so that a run does not depend on how fast the machine is; on the real clocks, in a window, no frame waits.
bool FramesWaitForWorker();

template <class Future>
bool IsReady(const Future& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Does work on the worker thread while the frames go on, and gives its result on the first frame after it is done,
/// so that no frame waits for it. On virtual clocks the work is done at the next frame instead, whatever the worker
/// thread has yet to do, so that a run plays alike on every machine. The work may touch nothing that the main thread
/// uses: give it copies. Cancelling the task lets the work run to its end unheeded.
template <class T>
Task<T> OnWorkerThread(std::function<T()> work) {
    if (FramesWaitForWorker()) {
        co_await NextFrame();
        co_return work();
    }
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    Runtime::Get<Worker>().Post([promise, work = std::move(work)]() -> Worker::FollowUp {
        try {
            promise->set_value(work());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        return nullptr;
    });
    co_await Until([&result] { return IsReady(result); });
    co_return result.get();
}

}  // namespace Tandwick
