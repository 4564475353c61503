#pragma once

#include "Engine/Tasks/Task.h"

namespace Tandwick {

/// A dialog that asks the player for a store review.
class ASystemPopup {
public:
    virtual ~ASystemPopup() = default;

    /// Says whether it could be opened. The popup must outlive the task.
    virtual Task<bool> OpenAsync() = 0;
};

}  // namespace Tandwick
