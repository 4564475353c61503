/*
 * Checks which pauses start a new session, by pausing, advancing the clocks and counting the
 * events.
 */
#include "Modules/SessionTracker/SessionTracker.h"

#include "Engine/Core/Application.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using SessionTrackerTest = GameTest;

TEST_F(SessionTrackerTest, OnlyAPauseOfMoreThanFiveMinutesEndsTheSession) {
    const auto& pauses = Collect<OnApplicationPaused>();
    const auto& sessions = Collect<OnNewSessionStarted>();
    const auto stayAway = [&](double seconds) {
        Application::SetPaused(true);
        Clocks().Advance(seconds);
        Application::SetPaused(false);
    };
    // Time spent in the running app must not count towards the pause of exactly 300 seconds that
    // follows.
    Clocks().Advance(1000.0);

    stayAway(300.0);
    EXPECT_TRUE(sessions.empty());
    stayAway(300.1);

    EXPECT_EQ(sessions.size(), 1u);
    EXPECT_EQ(pauses.size(), 2u);
}

}  // namespace
}  // namespace Tandwick
