/*
 * Checks when the prompt asking for notifications may appear. A test marks it as pending, moves
 * the clock and asks whether to show it; the limits are freshness, a stored refusal, a day's pause
 * and a total count.
 */
#include "Game/Notifications/PendingNotificationsPrompt.h"

#include "Engine/Storage/Preferences.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Modules/LocalNotifications/LocalNotificationsManager.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using namespace std::chrono_literals;
using namespace PendingNotificationsPrompt;

constexpr auto kStreak = NotificationsPromptType::StreakIncrease;

class PendingNotificationsPromptTest : public GameTest {
protected:
    PendingNotificationsPromptTest() {
        Services::AddPersistent<ILocalNotificationsManager, LocalNotificationsManager>();
    }

    void Pass(TimeSpan time) { SetDate(DateTime::UtcNow() + time); }
    static DateTime Now() { return Services::Get<ProtectedTime>().UtcNow(); }
    static void Pend() { SetPending(kStreak, Now()); }
};

TEST_F(PendingNotificationsPromptTest, IsOfferedOnlyWhileFreshAndUnanswered) {
    EXPECT_FALSE(ShouldShow(Now()));
    Pend();
    Pass(9min);
    EXPECT_EQ(ShouldShow(Now()), kStreak);
    // Adds up to 11 minutes since it was marked, while 9 were still fresh.
    Pass(2min);
    EXPECT_FALSE(ShouldShow(Now()));
    EXPECT_TRUE(Logged("too late"));

    Pend();
    EXPECT_TRUE(ShouldShow(Now()));
    Preferences::SetInt("twkd_notification_request_result_denied", 1);
    EXPECT_FALSE(ShouldShow(Now()));
}

TEST_F(PendingNotificationsPromptTest, ComesOnceADayAndThreeTimesInAll) {
    for (int shown = 0; shown < 3; ++shown) {
        Pend();
        ASSERT_TRUE(ShouldShow(Now()));
        MarkShown(kStreak, Now());
        Pass(24h - 1s);
        // Marked afresh, so lateness cannot be the reason for the refusal; only the one second
        // missing from the full day can.
        Pend();
        EXPECT_FALSE(ShouldShow(Now()));
        Pass(1s);
    }
    EXPECT_EQ(CountLogged("cooldown (00:00:01 left)"), 3);

    Relaunch();
    Services::AddPersistent<ILocalNotificationsManager, LocalNotificationsManager>();
    // The last second of the loop has ended the day's pause, so only the total of three, which
    // outlives the relaunch, still refuses.
    Pend();
    EXPECT_FALSE(ShouldShow(Now()));
    EXPECT_TRUE(Logged("show too many times (3)"));

    // Updating an installation from before the migrations grants one more.
    ProgressMigration().OnInitializationFinished(/*isFirstLaunch=*/false);
    EXPECT_TRUE(ShouldShow(Now()));
}

}  // namespace
}  // namespace Tandwick
