#pragma once

#include "Engine/Tasks/Task.h"

/// The start-up sequence: every service of the game is registered here, in the order that they depend on each other.
/// The two routines do one step a frame, so that the logo keeps moving.
namespace Tandwick::Preloading {

/// What a host calls to start the game: BeforeSceneLoad, and then the start-up scene.
void Launch();
/// Called once before the first scene loads. The start-up scene sets the routines going.
void BeforeSceneLoad();

/// The event bus, the session tracker, the storage and the platform: what all else, and most tests, rest on.
void RegisterFoundation();
/// Player data and online services: all that a login needs.
Task<> InitializeEarly();
/// The trusted clock, then levels, visuals, notifications and audio.
Task<> InitializeLate();

void MaybeShowDebugMenu();
/// How the debug tools, which only some executables link, make themselves known before main.
bool ProvideDebugTools(void (*show)());
/// The one switch for debug registries, menus and overlays.
bool IsDebugMenuEnabled();

}  // namespace Tandwick::Preloading
