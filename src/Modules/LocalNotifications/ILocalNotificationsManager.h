#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Tasks/Completion.h"

namespace Tandwick {

/// A notification to be shown later.
struct NotificationRequest {
    static constexpr const char* DefaultChannel = "default_channel";

    std::string title;
    std::string message;
    /// In local time.
    DateTime deliveryDate;
    std::string data;
    std::string channel = DefaultChannel;

    std::string ToString() const {
        return fmt::format("title={}, message={}, deliveryDate={}, data={}, channel={}", title, message,
                           deliveryDate.ToString("yyyy-MM-dd HH:mm:ss"), data, channel);
    }
};

/// The player's lasting answer to the permission request. "Not now" is no such answer.
enum class UserRequestResult { Allowed, Denied, None };
BOOST_DESCRIBE_ENUM(UserRequestResult, Allowed, Denied, None)

/// Every notification has just been cancelled: whoever has any schedules them anew.
struct NotificationsRescheduleEvent {};

/// Notifications that remind the player of the game while it is paused. Resuming clears them all.
class ILocalNotificationsManager {
public:
    virtual ~ILocalNotificationsManager() = default;

    virtual bool authorizationInProcess() const = 0;
    virtual UserRequestResult userRequestResult() const = 0;
    /// The data of the notification through which the player last came back.
    virtual std::optional<std::string> GetLastNotificationData() const = 0;
    virtual bool AreNotificationsEnabled() const = 0;
    /// Takes the stored answer, or asks for the permission. It runs whether or not it is awaited.
    virtual Completion<> RequestAuth() = 0;
    /// Enables notifications if the platform already holds the permission.
    virtual void CheckIfPermissionWasGranted() = 0;
    /// Gives the notification's id, or none while notifications are disabled.
    virtual std::optional<int> ScheduleNotification(const NotificationRequest& notificationRequest) = 0;
    virtual void RescheduleAll() = 0;
};

}  // namespace Tandwick
