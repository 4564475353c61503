/*
 * Starts the game directly in a level. LaunchIntoLevel prepares the scene load and detaches a
 * coroutine that initializes the early and then the late services, logs in and switches to the
 * gameplay scene. TryOutSettings makes the settings for trying out a level by name.
 */
#include "Game/Scenes/Gameplay/DirectLaunch.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Startup/Preloading.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

// Takes the function by value, so that the coroutine owns it after LaunchIntoLevel has returned.
Task<> StartServicesAndPlay(std::function<GameSceneSettings()> makeSettings) {
    co_await Preloading::InitializeEarly();
    co_await Preloading::InitializeLate();
    auto& orvane = Services::Get<OrvaneController>();
    orvane.LoginIfNecessary();
    co_await Until([&orvane] { return orvane.IsLoggedIn(); });
    // The settings are made only now because making them may need the services, as TryOutSettings
    // needs the LevelLoader.
    Scenes::SwitchTo<GameSceneController>(makeSettings());
}

}  // namespace

void LaunchIntoLevel(std::function<GameSceneSettings()> makeSettings) {
    Preloading::BeforeSceneLoad();
    StartServicesAndPlay(std::move(makeSettings)).Detach();
}

GameSceneSettings TryOutSettings(const std::string& levelName) {
    const Template<LevelInfo> level = Services::Get<LevelLoader>().LoadSync(levelName);
    if (!level) {
        throw DataError(fmt::format("The level \"{}\" does not load", levelName));
    }
    return {.allowedHints = AllowedInGameHints::None,
            .analyticsLevelLaunchedFrom = "Debug",
            .customLevelTemplate = level,
            .startReason = LevelStartReason::ManualRestart};
}

}  // namespace Tandwick
