#include <iostream>

#include "Driver.h"
#include "Engine/Data/Resources.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Host/CommandLine.h"
#include "Engine/Storage/DataFolderLock.h"

namespace Tandwick {
namespace {

void Drive(Driver::Settings settings, const std::string& script) {
    std::optional<TemporaryFolder> scratch;
    if (settings.runtime.dataFolder.empty()) {
        settings.runtime.dataFolder = scratch.emplace().Path();
    }
    settings.runtime.extraResourceFolders.push_back(Resources::Home() / "test-data");

    const DataFolderLock lock(settings.runtime.dataFolder);
    Driver driver(settings);
    script == "-" ? driver.RunScript(std::cin, "standard input") : driver.RunFile(script);
    driver.Quit();
}

}  // namespace
}  // namespace Tandwick

int main(int argc, char** argv) {
    using namespace Tandwick;
    Driver::Settings settings;
    std::string script;

    CommandLine commandLine("Plays Tandwick by a script, without a window. Without --data-dir nothing is kept.");
    commandLine.AddGameOptions(settings.runtime, settings.screenSize);
    commandLine.Flag("--debug", settings.runtime.isDebugBuild, "Run as the debug build");
    commandLine.AddDebugOptions(settings.runtime);
    commandLine.Option("--shots", settings.shotFolder, "Where shot puts its pictures; the working folder by default");
    commandLine.Option("--fps", settings.framesPerSecond, 3, 1000, "Frames to a second of game time");
    commandLine.Required("SCRIPT", script, "The script, or - for standard input");
    return commandLine.Run(argc, argv, [&] {
        Drive(settings, script);
        return EXIT_SUCCESS;
    });
}
