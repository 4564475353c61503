/*
 * Passes jobs to one thread and brings their follow-ups back. Post queues a job under m_lock, Work
 * takes it from the front and runs it unlocked, and RunFollowUps later calls what it left behind.
 * The condition variable m_changed announces both new jobs and finished ones, so it wakes the
 * thread as well as WaitUntilIdle.
 */
#include "Engine/Tasks/Worker.h"

#include "Engine/Core/Log.h"

namespace Tandwick {
namespace {

/// A job that failed has the main thread report it.
Worker::FollowUp Attempt(const Worker::Job& job) {
    try {
        return job();
    } catch (...) {
        return [failure = std::current_exception()] {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& exception) {
                Log::Exception(exception, "a job of the worker thread");
            }
        };
    }
}

}  // namespace

bool FramesWaitForWorker() {
    return dynamic_cast<const VirtualClock*>(Runtime::Settings().clock.get()) != nullptr;
}

Worker::Worker() : m_thread([this](std::stop_token stop) { Work(stop); }) {}

Worker::~Worker() {
    OnShutdown();
}

void Worker::Post(Job job) {
    {
        std::scoped_lock lock(m_lock);
        if (!m_stopped) {
            m_jobs.push_back(std::move(job));
            m_changed.notify_all();
            return;
        }
    }
    // Runs on the caller's thread with the lock already released, so the job may itself call Post.
    if (FollowUp followUp = Attempt(job)) {
        followUp();
    }
}

void Worker::WaitUntilIdle() {
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    }
    RunFollowUps();
}

void Worker::OnPhase(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame) {
        RunFollowUps();
    }
}

void Worker::OnShutdown() {
    WaitUntilIdle();
    {
        std::scoped_lock lock(m_lock);
        m_stopped = true;
    }
    m_thread.request_stop();
    // The destructor calls this again after a shutdown, when the thread has already been joined.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void Worker::Work(std::stop_token stop) {
    std::unique_lock lock(m_lock);
    // The wait returns the predicate's value even after a stop request, so queued jobs are still
    // done before the loop ends.
    while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        FollowUp followUp = Attempt(job);
        // Destroys the job's captures before the lock is taken again.
        job = nullptr;
        lock.lock();
        if (followUp) {
            m_followUps.push_back(std::move(followUp));
        }
        // Cleared under the same lock that stored the follow-up, so WaitUntilIdle cannot see an
        // idle worker and miss it.
        m_busy = false;
        m_changed.notify_all();
    }
}

void Worker::RunFollowUps() {
    std::vector<FollowUp> followUps;
    {
        std::scoped_lock lock(m_lock);
        // Swapped out so that follow-ups run unlocked and may post jobs.
        followUps.swap(m_followUps);
    }
    for (const FollowUp& followUp : followUps) {
        followUp();
    }
}

}  // namespace Tandwick
