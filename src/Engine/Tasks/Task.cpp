/*
 * Links coroutines into chains, each pointing to the task it awaits and to the one awaiting it.
 * Executing is judged down the chain, since a coroutine whose awaited task runs is still on the
 * stack. Abandonment is judged up the chain, so Resume and Finish do not continue a coroutine
 * whose awaiter was given up.
 */
#include "Engine/Tasks/Task.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Log.h"

namespace Tandwick {

TaskState::~TaskState() {
    StopAwaiting();
    if (m_awaitedBy) {
        m_awaitedBy->StopAwaiting();
    }
    if (!m_failureSeen) {
        LogExceptions("a task", [this] { RethrowFailure(); });
    }
}

void TaskState::Resume() {
    if (!IsAbandoned()) {
        m_running = true;
        m_handle.resume();
    }
}

void TaskState::Await(TaskState& other) {
    if (other.m_awaitedBy) {
        throw std::logic_error("The task is already awaited");
    }
    other.m_awaitedBy = this;
    m_awaited = &other;
    Suspend();
}

void TaskState::StopAwaiting() {
    if (m_awaited) {
        std::exchange(m_awaited, nullptr)->m_awaitedBy = nullptr;
    }
}

void TaskState::Release() {
    if (IsExecuting()) {
        m_abandoned = true;
        s_abandoned.push_back(this);
    } else {
        m_handle.destroy();
    }
}

void TaskState::FreeEachAbandoned() {
    // Release puts back those that are still executing.
    for (TaskState* state : std::exchange(s_abandoned, {})) {
        state->Release();
    }
}

void TaskState::RethrowFailure() {
    m_failureSeen = true;
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
}

std::coroutine_handle<> TaskState::Finish() {
    m_running = false;
    m_done = true;
    TaskState* next = m_awaitedBy;
    if (!next || IsAbandoned()) {
        return std::noop_coroutine();
    }
    // Unlinked before the handle is returned: the awaiting coroutine resumes by symmetric
    // transfer, without nesting on the stack, and may free this task.
    next->StopAwaiting();
    next->m_running = true;
    return next->m_handle;
}

}  // namespace Tandwick
