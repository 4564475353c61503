#pragma once

#include <vector>

#include "Engine/Tasks/Task.h"

namespace Tandwick {

class WaitList;

/// The base of an awaiter that waits in a WaitList. It leaves the list when its coroutine is cancelled.
class Waiter {
public:
    explicit Waiter(WaitList& list) : m_list(&list) {}
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    virtual ~Waiter();

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Join(waiting.promise());
    }

private:
    friend class WaitList;

    virtual bool IsOver() = 0;
    void Join(TaskState& waiting);

    WaitList* m_list;
    /// Set while it is in the list.
    TaskState* m_waiting = nullptr;
};

/// Suspended coroutines, in the order they began to wait.
class WaitList {
public:
    WaitList() = default;
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;
    ~WaitList();

    /// Resumes those whose wait is over. Any that begin to wait meanwhile are left for the next call.
    void ResumeFinished() {
        // Asked several times a frame, and mostly of an empty list.
        if (!m_waiters.empty()) {
            ResumeEachFinished();
        }
    }

private:
    friend class Waiter;

    void ResumeEachFinished();

    /// One that has left is null until the next call ends.
    std::vector<Waiter*> m_waiters;
};

}  // namespace Tandwick
