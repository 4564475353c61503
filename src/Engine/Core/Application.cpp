/*
 * Free functions over one ApplicationState, which Runtime hands out, and over the settings of the
 * runtime. Requests such as quitting, the exit code and the frame rate are only stored here, to be
 * read back through their getters. SetPaused is the one that notifies others. The desktop is
 * touched only when the settings say the run is interactive.
 */
#include "Engine/Core/Application.h"

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneManager.h"

namespace Tandwick::Application {
namespace {

struct ApplicationState final : System {
    bool paused = false;
    bool quitRequested = false;
    int exitCode = 0;
    int targetFrameRate = 0;
    std::string clipboard;
    Signal<bool> onPauseChanged;
    Signal<> onPausedTick;
    Signal<> onLowMemory;
};

ApplicationState& State() {
    return Runtime::Get<ApplicationState>();
}

}  // namespace

std::string_view Version() {
    return TANDWICK_VERSION;
}

int BuildNumber() {
    return TANDWICK_BUILD_NUMBER;
}

bool IsDebugBuild() {
    return Runtime::Settings().isDebugBuild;
}

bool IsAuthoring() {
    return Runtime::Settings().isAuthoring;
}

const std::filesystem::path& DataFolder() {
    return Runtime::Settings().dataFolder;
}

bool IsPaused() {
    return State().paused;
}

void SetPaused(bool paused) {
    // The new value is stored before anyone is told, so listeners already see it in IsPaused(),
    // and setting the same value again notifies nobody.
    if (std::exchange(State().paused, paused) == paused) {
        return;
    }
    SceneManager::Get().NotifyPause(paused);
    // An exception from a listener ends in the log instead of reaching the caller.
    LogExceptions("the pause notification", [&] { State().onPauseChanged.Emit(paused); });
}

Signal<bool>& OnPauseChanged() {
    return State().onPauseChanged;
}

Signal<>& OnPausedTick() {
    return State().onPausedTick;
}

Signal<>& OnLowMemory() {
    return State().onLowMemory;
}

void Quit() {
    State().quitRequested = true;
}

bool IsQuitRequested() {
    return State().quitRequested;
}

int ExitCode() {
    return State().exitCode;
}

void SetExitCode(int code) {
    State().exitCode = code;
}

int TargetFrameRate() {
    return State().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Negative rates become 0, the value for no limit.
    State().targetFrameRate = std::max(framesPerSecond, 0);
}

void OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    if (Runtime::Settings().isInteractive && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
    }
}

std::string Clipboard() {
    if (!Runtime::Settings().isInteractive) {
        return State().clipboard;
    }
    // SDL allocates this text and wants it back through SDL_free, which happens once the returned
    // string has been made.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text.get();
}

void SetClipboard(const std::string& text) {
    State().clipboard = text;
    if (Runtime::Settings().isInteractive) {
        SDL_SetClipboardText(text.c_str());
    }
}

}  // namespace Tandwick::Application
