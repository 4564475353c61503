#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Notifications/NotificationData.h"

namespace Tandwick {

/// Whenever notifications are rescheduled, works out what the player should be reminded of, and when.
class CalendarNotificationsScheduler final : public Component {
public:
    using NotificationData = Tandwick::NotificationData;

    // One of the wordings of each reminder. The two about streaks take the streak's length as their argument.
    static NotificationData randomNotificationDataStreak();
    static NotificationData randomNotificationDataRecoverStreakLastChance();
    static NotificationData randomNotificationNewSeason();
    static NotificationData randomNotificationDataDailyBonus();
    static NotificationData randomNotificationDataSpecialDay();
    static NotificationData randomNotificationDataSpecialHintDay();
    static NotificationData randomEventEndNotification();

private:
    void OnEnable() override;
    void ScheduleNotifications();

    COMPONENT(CalendarNotificationsScheduler, Component, ())
};

}  // namespace Tandwick
