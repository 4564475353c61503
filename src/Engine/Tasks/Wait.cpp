/*
 * Builds the engine's waits from a condition, a clock or a frame count, and puts each in one of
 * the Scheduler's two lists. OnPhase goes through those lists at its phase, asks each Wait whether
 * it is over and resumes the coroutines that may go on.
 */
#include "Engine/Tasks/Wait.h"

namespace Tandwick {
namespace {

WaitList& AfterUpdate() {
    return Runtime::Get<Scheduler>().afterUpdate;
}

Wait ForDuration(double (*now)(), float seconds) {
    return Wait(
        AfterUpdate(), [deadline = Deadline(now, seconds)] { return deadline.HasPassed(); }, false);
}

}  // namespace

// Frame lengths are floats, so six frames of 1/60 s may fall a hair short of 0.1 s.
Deadline::Deadline(double (*now)(), float seconds)
    : m_now(now), m_end(now() + seconds - 1e-6), m_startFrame(Time::FrameCount()) {}

bool Deadline::HasPassed() const {
    // With 0 seconds the clock test holds at once, so the frame test alone makes the wait last
    // into a later frame.
    return Time::FrameCount() > m_startFrame && m_now() >= m_end;
}

Deadline Deadline::Sooner(float seconds) const {
    Deadline sooner = *this;
    sooner.m_end -= seconds;
    return sooner;
}

Scheduler::~Scheduler() {
    TaskState::FreeAbandoned();
}

void Scheduler::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Tasks) {
        afterUpdate.ResumeFinished();
    } else if (phase == FramePhase::EndOfFrame) {
        endOfFrame.ResumeFinished();
    } else {
        System::OnPhase(phase);
    }
}

void Scheduler::OnShutdown() {
    TaskState::FreeAbandoned();
}

Wait::Wait(WaitList& list, std::function<bool()> isOver, bool mayPassAtOnce)
    : Waiter(list), m_isOver(std::move(isOver)), m_mayPassAtOnce(mayPassAtOnce) {}

void Wait::await_resume() const {
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
}

// A condition that throws counts as over. The exception is kept and rethrown by await_resume, so
// it reaches the coroutine that waits and not the scheduler's loop.
bool Wait::IsOver() {
    try {
        return m_isOver();
    } catch (const std::exception&) {
        m_failure = std::current_exception();
        return true;
    }
}

Wait NextFrame() {
    return Frames(1);
}

// At frame 10, Frames(1) ends at frame 11. A count of zero or less is over already, and Until then
// does not suspend.
Wait Frames(int count) {
    const std::int64_t end = Time::FrameCount() + count;
    return Until([end] { return Time::FrameCount() >= end; });
}

Wait EndOfFrame() {
    // The condition holds from the start, so the false is what makes the coroutine suspend until
    // the list is next resumed.
    return Wait(
        Runtime::Get<Scheduler>().endOfFrame, [] { return true; }, false);
}

Wait Seconds(float seconds) {
    return ForDuration(&Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return ForDuration(&Time::UnscaledNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(AfterUpdate(), std::move(condition), true);
}

Wait While(std::function<bool()> condition) {
    return Until(std::not_fn(std::move(condition)));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // A failure leaves the loop, and any later tasks are cancelled when this coroutine is freed
    // with its parameter.
    for (Task<>& task : tasks) {
        co_await task;
    }
}

}  // namespace Tandwick
