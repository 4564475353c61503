#pragma once

#include <optional>

#include "Platform/Notifications/Notification.h"

namespace Tandwick {

/// Shows notifications outside the game's window.
class INotificationDisplay {
public:
    virtual ~INotificationDisplay() = default;

    /// Says whether there was anywhere to show it.
    virtual bool Show(const Notification& notification) = 0;
    virtual void DismissAll() = 0;
    /// The data of a notification that the player has clicked since the last call.
    virtual std::optional<std::string> TakeClicked() = 0;
};

}  // namespace Tandwick
