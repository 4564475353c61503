/*
 * Collects settings, a window size and an optional level from the command line, then plays the
 * game with them in a window. Launch owns these values and passes Play on as a callback that reads
 * them when called, after their defaults are set. Only the debug edition offers a level; without
 * one, Play goes through preloading.
 */
#include "Launcher/Launcher.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Host/CommandLine.h"
#include "Engine/Host/WindowHost.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Startup/Preloading.h"

namespace Tandwick {
namespace {

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so an unset or relative
    // XDG_DATA_HOME falls back to the folder under HOME.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "tandwick";
}

int Play(const RuntimeSettings& settings, Vec2i size, const std::string& level) {
    // Declared before the host, so it is destroyed after it and spans the host's whole life.
    const DataFolderLock lock(settings.dataFolder);
    WindowHost host(settings, {.title = "Tandwick", .width = size.x, .height = size.y});
    if (level.empty()) {
        Preloading::Launch();
    } else {
        LaunchIntoLevel([level] { return TryOutSettings(level); });
    }
    host.Run();
    return Application::ExitCode();
}

}  // namespace

int Launch(Edition edition, int argc, char** argv) {
    RuntimeSettings settings{.dataFolder = DefaultDataFolder(), .isDebugBuild = edition == Edition::Debug};
    Vec2i size = Screen::kDefaultSize;
    std::string level;

    CommandLine commandLine("Tandwick: a new puzzle every day.");
    commandLine.AddGameOptions(settings, size);
    if (edition == Edition::Debug) {
        commandLine.AddDebugOptions(settings);
        commandLine.Option("--level", level, "Play only this level, such as Debug/Ropes, on a bare page");
    }
    return commandLine.Run(argc, argv, [&] { return Play(settings, size, level); });
}

}  // namespace Tandwick
