#pragma once

#include <functional>

#include "Game/Scenes/Shared/GameSceneSettings.h"

namespace Tandwick {

/// For a host, in place of Preloading::Launch: starts the services, logs in and opens the game scene, passing by the
/// start-up screen and the menus.
void LaunchIntoLevel(std::function<GameSceneSettings()> makeSettings);

/// Settings for trying out any level file: with the short intro and without tips. Throws if it does not load.
GameSceneSettings TryOutSettings(const std::string& levelName);

}  // namespace Tandwick
