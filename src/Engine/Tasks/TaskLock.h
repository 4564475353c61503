#pragma once

#include <memory>

#include "Engine/Tasks/Wait.h"

namespace Tandwick {

/// Lets tasks take turns across their waits: `const auto turn = co_await m_lock.Acquire();`
class TaskLock {
public:
    /// The lock is held until this is destroyed, so a task that fails or is cancelled lets go too.
    using Turn = std::shared_ptr<const void>;

    Task<Turn> Acquire() {
        co_await Until([this] { return m_turn.expired(); });
        const Turn turn = std::make_shared<bool>();
        m_turn = turn;
        co_return turn;
    }

private:
    std::weak_ptr<const void> m_turn;
};

}  // namespace Tandwick
