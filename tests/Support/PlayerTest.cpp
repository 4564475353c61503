/*
 * Builds on GameTest by fixing the date, registering the services that a player needs, and logging
 * in through the controller. The constructor and Relaunch share LogIn, so a restarted test gets
 * the same services again.
 */
#include "Support/PlayerTest.h"

#include "Game/API/ApiFactory.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Orvane/LogoutHandler.h"
#include "Game/Tutorial/TutorialLevels.h"

namespace Tandwick {

PlayerTest::PlayerTest(RuntimeSettings settings) : GameTest(std::move(settings)) {
    // The date comes before the login, so that everything registered and stored during it already
    // sees the test's day.
    SetDate({2024, 10, 15, 12});
    LogIn();
}

void PlayerTest::Relaunch() {
    GameTest::Relaunch();
    LogIn();
}

void PlayerTest::Pass(int daysAgo, int stars) {
    // Days are counted back from today's level: on 15 October, 3 days ago is the record of 12
    // October.
    LevelRecord& record = Progress().GetLevelProgress(TodayLevel().levelDate().AddDays(-daysAgo));
    record.OnLevelCompletedDebug(stars, 10, /*isDaily=*/true, /*bonusMultiplier=*/1);
}

void PlayerTest::LogIn() {
    Services::Emplace<DailyBonuses>();
    // The registry and the loader are passed to the tutorial and practice levels below, so both
    // must be registered before those.
    const auto& registry = Services::LoadConfig<LevelPackRegistry>();
    Services::LoadConfig<WinStreakRewards>();
    auto& loader = Services::AddPersistent<LevelLoader>();
    Services::Emplace<TutorialLevels>(registry, loader);
    Services::Emplace<PracticeLevels>(registry, loader);
    // There are no screens to restart here.
    Services::InstantiatePersistent<OrvaneController, Analytics>("OrvaneController")
        .Get<LogoutHandler>()
        ->SetEnabled(false);
    Services::Emplace<Telemetry>();
    Services::Set<ILeaderboardsApi>(ApiFactory::ProduceLeaderboardsApi());
    Services::Set<ISocialApi>(ApiFactory::ProduceSocialApi());

    Controller().LoginIfNecessary();
    // Being logged in is not enough: a cloud save still being restored could change the progress
    // under the test.
    RunUntil([] { return Controller().IsLoggedIn() && !Controller().CloudSaveRestorationPending(); });
}

}  // namespace Tandwick
