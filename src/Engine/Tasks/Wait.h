#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WaitList.h"

namespace Tandwick {

/// Resumes waiting tasks: after the components' updates, and at the end of the frame.
class Scheduler final : public System {
public:
    ~Scheduler() override;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

    WaitList afterUpdate;
    WaitList endOfFrame;
};

/// Where a wait of so many seconds on a clock, begun now, ends: once the clock has gone on by them, and not before the
/// next frame.
class Deadline {
public:
    Deadline(double (*now)(), float seconds);

    bool HasPassed() const;
    /// The same deadline so many seconds sooner. It still does not pass before the next frame.
    Deadline Sooner(float seconds) const;

private:
    double (*m_now)();
    double m_end;
    std::int64_t m_startFrame;
};

/// Waits for a condition that is tested once a frame. Made by the functions below.
class [[nodiscard]] Wait final : public Waiter {
public:
    Wait(WaitList& list, std::function<bool()> isOver, bool mayPassAtOnce);

    bool await_ready() { return m_mayPassAtOnce && IsOver(); }
    void await_resume() const;

private:
    bool IsOver() override;

    std::function<bool()> m_isOver;
    std::exception_ptr m_failure;
    bool m_mayPassAtOnce;
};

Wait NextFrame();
Wait Frames(int count);
/// After everything else in this frame, but before its destroyed objects are freed.
Wait EndOfFrame();
/// In scaled time and in unscaled time. Both last at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// These two do not wait at all when the condition allows.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Tasks run from the moment they are made, so awaiting them in turn is awaiting them all.
template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    (static_cast<void>(co_await tasks), ...);
}

Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    for (Task<T>& task : tasks) {
        results.push_back(co_await task);
    }
    co_return results;
}

/// Waits for a task for at most so many unscaled seconds, and says whether it finished. The task runs on.
template <class T>
Task<bool> FinishesWithin(Task<T>& task, float seconds) {
    const double deadline = Time::UnscaledNow() + seconds;
    co_await Until([&] { return task.IsDone() || Time::UnscaledNow() >= deadline; });
    co_return task.IsDone();
}

/// The task's result, or nothing if it takes too long, in which case it is cancelled.
template <class T>
Task<std::optional<T>> WithTimeout(Task<T> task, float seconds) {
    const bool finished = co_await FinishesWithin(task, seconds);
    if (finished) {
        co_return task.Result();
    }
    task.Cancel();
    co_return std::nullopt;
}

}  // namespace Tandwick
