#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Core/Signal.h"

/// The running program, as the game sees it.
namespace Tandwick::Application {

std::string_view Version();
int BuildNumber();
bool IsDebugBuild();
/// True with --authoring, when content is being made.
bool IsAuthoring();
const std::filesystem::path& DataFolder();

/// A paused game runs no frames. Minimising pauses, and so does quitting, just before the end.
bool IsPaused();
/// For the host. Components hear of a change first, through OnApplicationPause, then OnPauseChanged is emitted.
void SetPaused(bool paused);
Signal<bool>& OnPauseChanged();
/// Emitted at least once a second while paused.
Signal<>& OnPausedTick();
Signal<>& OnLowMemory();

/// Asks the host to pause the game and end it after this frame.
void Quit();
bool IsQuitRequested();
/// What the process is to return when it ends. Zero until something sets it; a later plain quit leaves it.
int ExitCode();
void SetExitCode(int code);

/// Zero means as fast as the display allows.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

void OpenUrl(const std::string& url);
/// The desktop's clipboard; without a desktop, a text that only the game sees.
std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Tandwick::Application
