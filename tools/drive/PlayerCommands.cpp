// The commands that set a player up, so that a script can begin where it gets interesting.

#include "Driver.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// Launches the game for a player who is past the tutorial, the practice levels and the about pages.
void SkipOnboarding(Driver& driver, Arguments&) {
    const auto isLoggedIn = [] {
        return Services::Has<OrvaneController>() && Services::Get<OrvaneController>().IsLoggedIn();
    };
    driver.RunUntil(isLoggedIn, "login");
    GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    progress.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.aboutShown = true;
    driver.RunUntil([] { return SceneManager::Get().IsOpen(MainMenuController::kSceneName); }, "main menu");
}

/// Records that the level of so many days ago was won on its day, with so many stars.
void Passed(Driver&, Arguments& arguments) {
    const int daysAgo = arguments.Integer();
    const int stars = arguments.Integer();
    const DateTime today = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>()).levelDate();
    auto& player = Services::Get<PlayerProgress>();
    player.GetProgress().GetLevelProgress(today.AddDays(-daysAgo)).OnLevelCompletedDebug(stars, 10, true, 1);
    player.CommitProgress();
}

const Command kCommands[] = {{"skip-onboarding", SkipOnboarding}, {"passed", Passed}};

}  // namespace
}  // namespace Tandwick
