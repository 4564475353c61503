#pragma once

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Support/GameTest.h"

namespace Tandwick {

/// A GameTest with the calendar, the progress rules and the platform's services registered, and a player logged in.
/// It is noon on Tuesday, 15 October 2024.
class PlayerTest : public GameTest {
protected:
    explicit PlayerTest(RuntimeSettings settings = {});

    /// Starts again on the same data folder, and logs in.
    void Relaunch();

    static OrvaneController& Controller() { return Services::Get<OrvaneController>(); }
    static GameProgress& Progress() { return Services::Get<PlayerProgress>().GetProgress(); }
    static LevelPackRegistry& Registry() { return Services::Get<LevelPackRegistry>(); }
    static DateTime Now() { return Services::Get<ProtectedTime>().UtcNow(); }
    static LevelDescription TodayLevel() { return Registry().GetTodayLevel(Now()); }

    /// Records that the level of so many days ago was passed on its own day, with some of its ten stars.
    static void Pass(int daysAgo, int stars = 10);

private:
    void LogIn();
};

}  // namespace Tandwick
