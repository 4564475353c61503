/*
 * These tests ask a timetable, built for a given present, to place reminders given in UTC and
 * compare the local times it returns. The zone must be set before anything is placed, since the
 * same UTC time is day in one zone and night in another.
 */
#include "Game/Notifications/ReminderTimetable.h"

#include "Support/GameTest.h"
#include "Support/TimeZone.h"

namespace Tandwick {
namespace {

// The clocks read noon UTC on 26 December.
using ReminderTimetableTest = GameTest;

DateTime December(int day, int hour, int minute = 0) {
    return {2026, 12, day, hour, minute};
}

TEST_F(ReminderTimetableTest, MovesTheNightToTheEveningBefore) {
    struct Case {
        int zone;
        DateTime ordinary;
        DateTime atSixteen;
    };
    // The event is 21:30 UTC. At -3 that is 18:30 and stays; at -2 it is 19:30 and becomes 19:00;
    // at 9 it is 06:30 on the 28th and goes back to 19:00 on the 27th. The hour 16 replaces that
    // evening hour, while a daytime event merely loses its minutes.
    for (const auto& [zone, ordinary, atSixteen] :
         {Case{-8, December(27, 13, 30), December(27, 13)}, Case{-3, December(27, 18, 30), December(27, 18)},
          Case{-2, December(27, 19), December(27, 16)}, Case{3, December(27, 19), December(27, 16)},
          Case{9, December(27, 19), December(27, 16)}, Case{10, December(28, 7, 30), December(28, 7)}}) {
        const TimeZone timeZone(zone);
        ReminderTimetable timetable(DateTime::UtcNow());
        EXPECT_EQ(timetable.TryPlace(December(27, 21, 30)), ordinary) << zone;
        EXPECT_EQ(timetable.TryPlaceAtLocalHour(December(27, 21, 30), 16), atSixteen) << zone;
    }
}

TEST_F(ReminderTimetableTest, KeepsTwentyHoursApartExceptForTheEvent) {
    const TimeZone timeZone(0);
    ReminderTimetable timetable(DateTime::UtcNow());
    EXPECT_TRUE(timetable.TryPlaceAtLocalHour(December(27, 14), 16));
    EXPECT_TRUE(timetable.TryPlace(December(27, 14)));
    // 18:01 lies 19 hours 59 minutes before the reminder at 14:00 on the 27th. The spacing holds
    // backwards as well as forwards, and a gap of exactly twenty hours is enough.
    EXPECT_FALSE(timetable.TryPlace(December(26, 18, 1)));
    EXPECT_FALSE(timetable.TryPlace(December(28, 9, 59)));
    EXPECT_TRUE(timetable.TryPlace(December(28, 10)));
}

TEST_F(ReminderTimetableTest, RefusesWhatHasPassedOnEitherClock) {
    const TimeZone timeZone(8);
    EXPECT_FALSE(ReminderTimetable(December(28, 0)).TryPlace(December(27, 21)));
    // Still ahead in UTC, but the evening that it moves to is over.
    EXPECT_FALSE(ReminderTimetable(DateTime::UtcNow()).TryPlace(December(26, 21)));
}

}  // namespace
}  // namespace Tandwick
