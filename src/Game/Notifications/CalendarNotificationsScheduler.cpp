/*
 * Schedules local reminders about events, streaks, bonuses and new seasons when a reschedule event
 * arrives and the player is logged in. Each time a temporary ReminderRound works out today's level
 * and both streaks, then tries the reminders in a fixed order. A reminder proposes a day, the
 * timetable answers with a local time or with nothing, and only a given time leads to a
 * notification. The wordings are pairs of translation keys, translated at that point.
 */
#include "Game/Notifications/CalendarNotificationsScheduler.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/RestoreStreakExtensions.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Notifications/ReminderTimetable.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/LocalNotifications/ILocalNotificationsManager.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

using Wordings = CalendarNotificationsScheduler;

// This hour is in UTC, while the event reminder's hour below is local.
constexpr int kReminderHourUtc = 21;
constexpr int kEventWarningHours = 6;
constexpr int kEventReminderLocalHour = 16;
constexpr int kSpecialDaySearchDays = 30;
/// A looping calendar has no end of its own.
constexpr int kLongestSearchDays = 365;
// The season search counts packs, one a month, so it needs a limit of its own beside the one in
// days.
constexpr int kLongestSearchMonths = 12;

NotificationData PickWording(const std::vector<NotificationData>& wordings) {
    return TakeRandom(wordings, RandomStream::Cosmetic);
}

/// One round of scheduling. The reminders are tried from the most pressing on, and an earlier one keeps its time.
class ReminderRound {
public:
    // Today's level follows the given clock. The timetable uses that clock only while it is
    // protected, and the device's UTC time otherwise.
    ReminderRound(GameProgress& progress, const ProtectedTime& clock, ILocalNotificationsManager& notifications)
        : m_progress(progress),
          m_notifications(notifications),
          m_registry(Services::Get<LevelPackRegistry>()),
          m_bonuses(Services::Get<DailyBonuses>()),
          m_now(clock.UtcNow()),
          m_today(m_registry.GetTodayLevel(m_now)),
          m_timetable(clock.isProtected() ? clock.UtcNow() : DateTime::UtcNow()) {}

    void Run() {
        RemindOfEventEnd();
        RemindOfStreak();
        RemindOfLastChance();
        RemindOfSpecialDay(&DailyBonuses::ShieldsValue, Wordings::randomNotificationDataSpecialDay());
        RemindOfSpecialDay(&DailyBonuses::HintsValue, Wordings::randomNotificationDataSpecialHintDay());
        RemindOfStarMultiplier();
        RemindOfNewSeason();
    }

private:
    void RemindOfEventEnd() {
        const LiveEventData& events = m_progress.eventData;
        // HasData has to come first, because the second test reads the current event. An event
        // without a best result for the player gets no reminder.
        if (events.HasData() && !events.current->bestLevelSequenceResult.IsEmpty()) {
            // For an event that ends at 20:00 the target is 14:00, and the timetable is asked for
            // local hour 16 with that target.
            const DateTime target = events.current->endDate.AddHours(-kEventWarningHours);
            Schedule(m_timetable.TryPlaceAtLocalHour(target, kEventReminderLocalHour),
                     Wordings::randomEventEndNotification());
        }
    }

    void RemindOfStreak() {
        // The longer streak is used, and the daily one on a tie: 3 daily against 5 medal days
        // takes the medals, 5 against 5 the daily one.
        const CurrentStreak streak = m_daily.days < m_medals.days ? m_medals : m_daily;
        if (streak.days > 0) {
            TryRemind(DayAtStake(streak), Wordings::randomNotificationDataStreak(), streak.days);
        }
    }

    /// On the last day on which the player's shields can still bridge the gap.
    void RemindOfLastChance() {
        const int shields = m_progress.GetShieldsCurrent();
        if (shields <= 0) {
            return;
        }
        const NotificationData texts = Wordings::randomNotificationDataRecoverStreakLastChance();
        // Medals go first, and the first reminder placed ends the method. If neither streak gets
        // one, the lost streak below is tried.
        for (const CurrentStreak& streak : {m_medals, m_daily}) {
            // With 2 shields a safe streak is at stake tomorrow, so this reminder is tried for
            // three days from today.
            if (streak.days > 0 && TryRemind(DayAtStake(streak).AddDays(shields), texts, streak.days)) {
                return;
            }
        }
        const std::optional<StreakRepair> lost = GetLostStreakInfo(m_progress, m_registry, m_now);
        // The shields must already cover the gap, which also keeps the number of days added below
        // from being negative.
        if (lost && shields >= lost->streakDaysGap && lost->previousStreak() > 1) {
            // With 3 shields and a gap of 1 the last chance is two days from today; with equal
            // numbers it is today.
            TryRemind(m_today.levelDate().AddDays(shields - lost->streakDaysGap), texts, lost->previousStreak());
        }
    }

    // The member pointer selects which bonus to look for, so one search serves both shields and
    // hints.
    void RemindOfSpecialDay(int (DailyBonuses::*bonus)(DateTime), const NotificationData& texts) {
        FindDay(m_today, kSpecialDaySearchDays, [&](DateTime day) {
            // TryRemind schedules as it tests, so it must come last, after the day has qualified.
            // If it refuses, the search goes on with the next day.
            return (m_bonuses.*bonus)(day) > 0 && !IsCompleted(day) && TryRemind(day, texts);
        });
    }

    void RemindOfStarMultiplier() {
        const NotificationData texts = Wordings::randomNotificationDataDailyBonus();
        // The search starts at the level after today's, unlike the special days, which may be
        // today. If there is no next level, nothing is offered.
        FindDay(m_today.TryGetNextLevel(), kLongestSearchDays,
                [&](DateTime day) { return m_bonuses.StarsMultiplier(day) > 1 && TryRemind(day, texts); });
    }

    void RemindOfNewSeason() {
        const NotificationData texts = Wordings::randomNotificationNewSeason();
        std::optional<LevelPackDescription> pack = m_today.levelPack().TryGetNextMonthLevelPack();
        // The reminder is placed inside the condition, so the body runs only after a refusal. At
        // most 12 packs are tried, beginning with next month's.
        for (int month = 0; pack && month < kLongestSearchMonths && !TryRemind(pack->packDate(), texts); ++month) {
            pack = pack->TryGetNextMonthLevelPack();
        }
    }

    /// Offers the calendar's days in turn, up to so many after today, until one is taken.
    template <class Take>
    void FindDay(std::optional<LevelDescription> level, int daysAhead, Take take) const {
        // The limit is inclusive: with 30 days the level 30 days after today is still offered. The
        // callback stands last because it may schedule a reminder.
        while (level && (level->levelDate() - m_today.levelDate()).Days() <= daysAhead && !take(level->levelDate())) {
            level = level->TryGetNextLevel();
        }
    }

    // A safe streak can next be lost tomorrow, any other one today.
    DateTime DayAtStake(CurrentStreak streak) const { return m_today.levelDate().AddDays(streak.streakIsSafe ? 1 : 0); }

    bool IsCompleted(DateTime day) const {
        const GameProgress::Level* level = m_progress.TryGetLevelProgress(day);
        // A day without a progress record counts as not completed.
        return level && level->any.completed;
    }

    template <class... Arguments>
    bool TryRemind(DateTime day, const NotificationData& texts, const Arguments&... arguments) {
        // Date() drops any time of day, so the wish is always 21:00 UTC of the given day. The
        // timetable may still refuse it.
        return Schedule(m_timetable.TryPlace(day.Date().AddHours(kReminderHourUtc)), texts, arguments...);
    }

    // The extra arguments go into the message, as the streak length does. The result tells the
    // searches whether to stop.
    template <class... Arguments>
    bool Schedule(std::optional<DateTime> localTime, const NotificationData& texts, const Arguments&... arguments) {
        if (localTime) {
            m_notifications.ScheduleNotification(
                {texts.GetTranslatedTitle(), texts.GetTranslatedMessage(arguments...), *localTime});
        }
        return localTime.has_value();
    }

    // Members are initialized in the order declared here. Today's level needs the registry and the
    // time, and the two streaks at the end need the progress and today's level, so moving them
    // could read members not yet set.
    GameProgress& m_progress;
    ILocalNotificationsManager& m_notifications;
    const LevelPackRegistry& m_registry;
    DailyBonuses& m_bonuses;
    DateTime m_now;
    LevelDescription m_today;
    ReminderTimetable m_timetable;
    // Both streaks are counted up to today's level date and differ only in which records they
    // accept.
    CurrentStreak m_daily = GetWinStreakCurrent(m_progress, m_today.levelDate(), &LevelRecord::consideredAsDailyStreak);
    CurrentStreak m_medals =
        GetWinStreakCurrent(m_progress, m_today.levelDate(), &LevelRecord::consideredAsMedalStreak);
};

}  // namespace

REGISTER_COMPONENT(CalendarNotificationsScheduler);

NotificationData CalendarNotificationsScheduler::randomNotificationDataStreak() {
    // Each pair holds the title key and the message key, which must belong together. The message
    // is given the number of days.
    return PickWording({{"NOTIFICATION_STREAK_1_TITLE", "NOTIFICATION_STREAK_1_MESSAGE"},
                        {"NOTIFICATION_STREAK_2_TITLE", "NOTIFICATION_STREAK_2_MESSAGE"},
                        {"NOTIFICATION_STREAK_3_TITLE", "NOTIFICATION_STREAK_3_MESSAGE"},
                        {"NOTIFICATION_STREAK_4_TITLE", "NOTIFICATION_STREAK_4_MESSAGE"},
                        {"NOTIFICATION_STREAK_5_TITLE", "NOTIFICATION_STREAK_5_MESSAGE"}});
}

NotificationData CalendarNotificationsScheduler::randomNotificationDataRecoverStreakLastChance() {
    // These messages are given the streak's length too, for a running streak as well as a lost
    // one.
    return PickWording({{"NOTIFICATION_RECOVER_STREAK_1_TITLE", "NOTIFICATION_RECOVER_STREAK_1_MESSAGE"},
                        {"NOTIFICATION_RECOVER_STREAK_2_TITLE", "NOTIFICATION_RECOVER_STREAK_2_MESSAGE"}});
}

NotificationData CalendarNotificationsScheduler::randomNotificationNewSeason() {
    return PickWording({{"NOTIFICATION_NEW_SEASON_1_TITLE", "NOTIFICATION_NEW_SEASON_1_MESSAGE"},
                        {"NOTIFICATION_NEW_SEASON_2_TITLE", "NOTIFICATION_NEW_SEASON_2_MESSAGE"}});
}

NotificationData CalendarNotificationsScheduler::randomNotificationDataDailyBonus() {
    return PickWording({{"NOTIFICATION_DAILY_BONUS_1_TITLE", "NOTIFICATION_DAILY_BONUS_1_MESSAGE"},
                        {"NOTIFICATION_DAILY_BONUS_2_TITLE", "NOTIFICATION_DAILY_BONUS_2_MESSAGE"}});
}

NotificationData CalendarNotificationsScheduler::randomNotificationDataSpecialDay() {
    // With a single pair in the list the pick is always the same.
    return PickWording({{"NOTIFICATION_SPECIAL_DAY_SHIELD_TITLE", "NOTIFICATION_SPECIAL_DAY_SHIELD_MESSAGE"}});
}

NotificationData CalendarNotificationsScheduler::randomNotificationDataSpecialHintDay() {
    return PickWording({{"NOTIFICATION_SPECIAL_DAY_HINT_TITLE", "NOTIFICATION_SPECIAL_DAY_HINT_MESSAGE"}});
}

NotificationData CalendarNotificationsScheduler::randomEventEndNotification() {
    return PickWording({{"NOTIFICATION_EVENT_TITLE", "NOTIFICATION_EVENT_MESSAGE"}});
}

void CalendarNotificationsScheduler::OnEnable() {
    // Enabling schedules nothing by itself; that waits for the event.
    EventBus::Listen<NotificationsRescheduleEvent>(*this, &CalendarNotificationsScheduler::ScheduleNotifications);
}

void CalendarNotificationsScheduler::ScheduleNotifications() {
    OrvaneController* orvane = Services::TryGet<OrvaneController>();
    // Without a controller or a login the event is ignored, and the player's progress is not asked
    // for.
    if (orvane && orvane->IsLoggedIn()) {
        // The reminders go to the manager on whose object this sits.
        ReminderRound(Services::Get<PlayerProgress>().GetProgress(), Services::Get<ProtectedTime>(),
                      *Object().Get<ILocalNotificationsManager>())
            .Run();
    }
}

}  // namespace Tandwick
