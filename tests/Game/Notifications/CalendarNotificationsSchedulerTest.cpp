/*
 * Checks which calendar reminders are queued, for which local day and hour, when streaks, shields,
 * bonus days and an event compete. Each test shapes the player's progress and calls Schedule,
 * which rebuilds the queue and turns it into short strings of time, kind and number. The number
 * comes from the digits in the message, so a wrong streak length shows up as well.
 */
#include "Game/Notifications/CalendarNotificationsScheduler.h"

#include "Engine/Storage/Preferences.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Modules/LocalNotifications/LocalNotificationsManager.h"
#include "Support/PlayerTest.h"
#include "Support/TimeZone.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

// It is 15 October, the player has two shields, and no day has a bonus.
class CalendarNotificationsSchedulerTest : public PlayerTest {
protected:
    // Permission is stored before the manager exists, and the scheduler is attached before
    // authorization is requested. The time zone member is already in force by then, because
    // members are built before this body runs.
    CalendarNotificationsSchedulerTest() {
        SetBonuses("");
        Preferences::SetInt("twkd_notification_request_result_allowed", 1);
        m_manager = Services::AddPersistent<ILocalNotificationsManager, LocalNotificationsManager>();
        m_manager->Object().Add<CalendarNotificationsScheduler>();
        m_manager->RequestAuth();
    }

    // The random bonuses are all set to zero, so the days passed in are the only ones. The doubled
    // braces are literal braces to the formatter.
    static void SetBonuses(std::string_view fixed) {
        Services::Emplace<DailyBonuses>(FromJson<DailyBonusesConfig>(fmt::format(
            R"({{"x2BonusesPerMonth": 0, "x3BonusesPerMonth": 0, "x4BonusesPerMonth": 0, "hintBonusesPerMonth": 0,
                 "fixedBonuses": [{}]}})",
            fixed)));
    }

    /// Each reminder's local time and kind, and the number in its message if it has one.
    std::vector<std::string> Schedule() {
        m_manager->RescheduleAll();
        std::vector<std::string> schedule;
        for (const Notification& reminder :
             m_manager->Object().Get<QuorvelNotificationsManager>()->PendingNotifications()) {
            std::string number;
            std::ranges::copy_if(reminder.body, std::back_inserter(number),
                                 [](char c) { return c >= '0' && c <= '9'; });
            schedule.push_back(reminder.deliveryTime.ToString("dd.MM HH:mm ") + KindOf(reminder) + number);
        }
        return schedule;
    }

    static std::string KindOf(const Notification& reminder) {
        for (const char* kind : {"STREAK", "RECOVER_STREAK", "NEW_SEASON", "DAILY_BONUS", "SPECIAL_DAY_SHIELD",
                                 "SPECIAL_DAY_HINT", "EVENT"}) {
            for (const char* wording : {"", "_1", "_2", "_3", "_4", "_5"}) {
                const std::string id = fmt::format("NOTIFICATION_{}{}_TITLE", kind, wording);
                // The first test keeps a title that is only an untranslated identifier from
                // matching itself. A title that matches no kind is returned as it is, which puts
                // it in the failure message.
                if (reminder.title != id && reminder.title == Localization::GetTranslation(id)) {
                    return kind;
                }
            }
        }
        return reminder.title;
    }

    TimeZone m_timeZone{-8};
    Ref<LocalNotificationsManager> m_manager;
};

TEST_F(CalendarNotificationsSchedulerTest, WithoutBonusDaysOrAStreakOnlyTheNewMonthIsLeft) {
    EXPECT_THAT(Schedule(), ElementsAre("01.11 13:00 NEW_SEASON"));
    Services::Remove<OrvaneController>();
    EXPECT_THAT(Schedule(), testing::IsEmpty());
}

TEST_F(CalendarNotificationsSchedulerTest, AStreakIsMentionedOnTheDayAtStakeAndWhenTheShieldsRunOut) {
    for (int daysAgo = 1; daysAgo <= 5; ++daysAgo) {
        Pass(daysAgo, 3);
    }
    // The five days played end on the 14th, so today is at stake. Two shields cover the 15th and
    // 16th, which makes the 17th the last chance. Playing today moves both reminders on by a day.
    EXPECT_THAT(Schedule(),
                ElementsAre("15.10 13:00 STREAK5", "17.10 13:00 RECOVER_STREAK5", "01.11 13:00 NEW_SEASON"));

    // The last chance speaks of the medal streak first.
    Pass(0, 10);
    const TimeZone timeZone(3);
    EXPECT_THAT(Schedule(),
                ElementsAre("16.10 19:00 STREAK6", "18.10 19:00 RECOVER_STREAK1", "01.11 19:00 NEW_SEASON"));
}

TEST_F(CalendarNotificationsSchedulerTest, ALostStreakIsMentionedIfItWasOneAndShieldsCanMendIt) {
    Pass(2, 3);
    EXPECT_THAT(Schedule(), ElementsAre("01.11 13:00 NEW_SEASON"));
    Pass(3, 3);
    // The last day played is the 13th, and two shields cover the 14th and 15th, so the 16th is the
    // last chance. A single day played was not enough for a reminder, and neither is a run of two
    // once the shields are gone.
    EXPECT_THAT(Schedule(), ElementsAre("16.10 13:00 RECOVER_STREAK2", "01.11 13:00 NEW_SEASON"));
    Progress().AddShieldsExtra(-2);
    EXPECT_THAT(Schedule(), ElementsAre("01.11 13:00 NEW_SEASON"));
}

TEST_F(CalendarNotificationsSchedulerTest, ADayThatIsTakenPassesTheReminderOnToTheNextOfItsKind) {
    SetBonuses(R"({"dateTime": "15.10.2024", "shieldsValue": 1}, {"dateTime": "14.11.2024", "shieldsValue": 1},
                  {"dateTime": "15.11.2024", "hintsValue": 1}, {"dateTime": "01.11.2024", "value": 2})");
    Pass(1, 3);
    Progress().eventData.current = {
        .eventId = 1, .bestLevelSequenceResult = {.totalTime = 9}, .endDate = {2024, 10, 16, 2}};
    // The streak takes 15 October, so the shield reminder moves to the next shield day, 14
    // November. The bonus takes 1 November, so the new month is announced on 1 December instead.
    // The event, an hour earlier, does not keep the streak from the same day. The queue is not
    // sorted by date.
    EXPECT_THAT(Schedule(),
                ElementsAre("15.10 12:00 EVENT", "15.10 13:00 STREAK1", "17.10 13:00 RECOVER_STREAK1",
                            "14.11 13:00 SPECIAL_DAY_SHIELD", "01.11 13:00 DAILY_BONUS", "01.12 13:00 NEW_SEASON"));
}

}  // namespace
}  // namespace Tandwick
