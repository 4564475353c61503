/*
 * Keeps raw pointers to waiters that live inside suspended coroutines, so whichever of list and
 * waiter is destroyed first must clear the other's link to it.
 */
#include "Engine/Tasks/WaitList.h"

#include <algorithm>

namespace Tandwick {

Waiter::~Waiter() {
    if (m_waiting) {
        // Nulled and not erased, because ResumeEachFinished may be walking the list by index.
        std::ranges::replace(m_list->m_waiters, this, nullptr);
    }
}

void Waiter::Join(TaskState& waiting) {
    m_list->m_waiters.push_back(this);
    m_waiting = &waiting;
    waiting.Suspend();
}

WaitList::~WaitList() {
    for (Waiter* waiter : m_waiters) {
        if (waiter) {
            waiter->m_waiting = nullptr;
        }
    }
}

void WaitList::ResumeEachFinished() {
    const std::size_t count = m_waiters.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Tested twice, because a condition may cancel the very task that waits for it.
        if (m_waiters[i] && m_waiters[i]->IsOver() && m_waiters[i]) {
            Waiter* waiter = std::exchange(m_waiters[i], nullptr);
            // Both links are cleared first, as resuming may destroy the waiter.
            std::exchange(waiter->m_waiting, nullptr)->Resume();
        }
    }
    std::erase(m_waiters, nullptr);
}

}  // namespace Tandwick
