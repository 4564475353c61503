#pragma once

#include <string>

#include "Engine/Calendar/DateTime.h"

namespace Tandwick {

/// A kind of notification, by which the desktop may group or silence them.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A message for the desktop to show while the game is out of sight.
struct Notification {
    int id = 0;
    std::string title;
    std::string body;
    /// The names of drawings in data/icons.
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;
    /// As the player's own clock reads.
    DateTime deliveryTime;
    /// Handed back when the player opens the game through the notification.
    std::string data;
};

}  // namespace Tandwick
