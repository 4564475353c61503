// The commands that open the game scene without going through the menus, and that cut a level short.

#include "Driver.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Scenes/Gameplay/GameHacks.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

constexpr BackToMenu::Screen kBack = BackToMenu::Screen::MainMenu;

// Stays uncalled while the command is read: Relaunch passes it on only after the old game has
// quit, so the level and its visuals are not set up in a game about to close.
GameSceneSettings ForToday() {
    const LevelDescription level = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
    Services::Get<IMonthlyContext>().SetActiveVisuals(level.levelPack(), true);
    return GameSceneSettings::ForCalendarLevel(level, kBack, "Debug");
}

// Gives a maker of settings, not the settings. Words and numbers are read at once, so a command
// that cannot be read throws before Relaunch quits the running game.
std::function<GameSceneSettings()> ReadWhatToPlay(Arguments& arguments) {
    if (arguments.Take("today")) {
        return ForToday;
    }
    if (arguments.Take("tutorial")) {
        // Scripts count from one: "tutorial 3" passes 2.
        return std::bind_front(GameSceneSettings::ForTutorial, arguments.Integer() - 1, kBack, "Debug");
    }
    if (arguments.Take("practice")) {
        return std::bind_front(GameSceneSettings::ForPractice, arguments.Integer() - 1, kBack, "Debug");
    }
    if (arguments.Take("event")) {
        return std::bind_front(GameSceneSettings::ForEventLevel, arguments.Word());
    }
    throw CommandError("play what? today, tutorial N, practice N or event NAME");
}

// The lambda borrows makeSettings, which lives until the final wait is over, since the callers'
// temporaries last for the whole call. After that wait the next command can count on a simulation
// being there.
void Relaunch(Driver& driver, const std::function<GameSceneSettings()>& makeSettings) {
    driver.Quit();
    driver.Launch([&] { LaunchIntoLevel(makeSettings); });
    driver.RunUntil(ObjectTracker::Exists<SimulationController>, "the level");
}

void Play(Driver& driver, Arguments& arguments) {
    Relaunch(driver, ReadWhatToPlay(arguments));
}

void OpenLevel(Driver& driver, Arguments& arguments) {
    Relaunch(driver, std::bind_front(TryOutSettings, arguments.Word()));
}

// Without a number, the tracked stars are counted once before the loop, so its bound holds even if
// collecting removes them. "win 0" eats the candy with no star.
void Win(Driver& driver, Arguments& arguments) {
    const int stars = arguments.IsEmpty() ? ObjectTracker::Count<Star>() : arguments.Integer();
    for (int i = 0; i < stars; ++i) {
        GameHacks::CollectOneStar();
    }
    GameHacks::EatCandy();
    driver.RunFrame();
}

const Command kCommands[] = {{"play", Play}, {"level", OpenLevel}, {"win", Win}};

}  // namespace
}  // namespace Tandwick
