/*
 * One clock takes its time from the server and renews it when the game resumes; the other invents
 * a fixed day for playtests. The tests install each as the protected time, then pause, resume or
 * move the simulated clocks and watch its protected and synchronising states.
 */
#include "Engine/Core/Application.h"
#include "Game/Orvane/HardcodedPlaytestTime.h"
#include "Game/Orvane/OrvaneProtectedTime.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using TrustedClockTest = PlayerTest;

void PauseAndResume() {
    Application::SetPaused(true);
    Application::SetPaused(false);
}

TEST_F(TrustedClockTest, AResumeAsksTheServerAgainOnlyOnceItsTimeHasGoneStale) {
    ProtectedTime& clock = ProtectedTimeHelpers::SetNewProtectedTime<OrvaneProtectedTime>();
    PauseAndResume();
    EXPECT_FALSE(clock.isSynchronising()) << "an unprotected clock waits for the game to ask";

    clock.SynchroniseTime();
    // Waiting for the request to end as well matters, or the next check could mistake the first
    // synchronisation for one begun by the resume.
    ASSERT_TRUE(RunUntil([&] { return clock.isProtected() && !clock.isSynchronising(); }));
    PauseAndResume();
    EXPECT_FALSE(clock.isSynchronising()) << "a fresh synchronisation is still good";

    const std::int64_t beforeSleep = clock.UtcNow().ToUnixSeconds();
    // Two hours away are enough for the earlier answer to be stale. After the new one the clock
    // must have moved by those 7200 seconds, give or take five.
    Clocks().Advance(2 * 3600.0);
    PauseAndResume();
    EXPECT_TRUE(clock.isSynchronising());
    ASSERT_TRUE(RunUntil([&] { return !clock.isSynchronising(); }));
    EXPECT_NEAR(static_cast<double>(clock.UtcNow().ToUnixSeconds() - beforeSleep), 2 * 3600.0, 5.0);
}

TEST_F(TrustedClockTest, ThePlaytestClockKeepsOneDayAndIsTrustedOnceAsked) {
    // Hour, minute and second all differ, so a mix-up among them would show.
    SetDate({2026, 3, 4, 12, 34, 56});
    const auto& changes = Collect<OnProtectedTimeChanged>();
    ProtectedTime& clock = ProtectedTimeHelpers::SetNewProtectedTime<HardcodedPlaytestTime>();
    const DateTime now = clock.UtcNow();
    const DateTime local = DateTime::UtcNow().ToLocalTime();
    // The date is always 13 July 2025, while the time of day follows the device's local clock.
    EXPECT_EQ(now, DateTime(2025, 7, 13, local.Hour(), local.Minute(), local.Second()));
    EXPECT_FALSE(clock.isProtected());

    clock.SynchroniseTime();
    EXPECT_TRUE(clock.isProtected());
    EXPECT_EQ(changes.size(), 1u);

    // Invalidating merely writes a log entry; the clock stays protected.
    clock.InvalidateProtection();
    EXPECT_TRUE(clock.isProtected());
    EXPECT_TRUE(Logged("HardcodedPlaytestTime: InvalidateProtection() is not implemented"));
}

}  // namespace
}  // namespace Tandwick
