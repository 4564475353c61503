/*
 * Reads the command line into the driver's settings and plays one script with them. Main binds its
 * options to local variables, and once they are filled in, the callback passes them to Drive.
 * Drive settles the data and resource folders, locks the data folder, plays the script and quits
 * the game. Success is returned only when all of that ends without an exception.
 */
#include <iostream>

#include "Driver.h"
#include "Engine/Data/Resources.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Host/CommandLine.h"
#include "Engine/Storage/DataFolderLock.h"

namespace Tandwick {
namespace {

void Drive(Driver::Settings settings, const std::filesystem::path& resources, const std::string& script) {
    // Declared before the lock and the driver, so it is destroyed after both and the folder is
    // still there while the game shuts down.
    std::optional<TemporaryFolder> scratch;
    if (settings.runtime.dataFolder.empty()) {
        settings.runtime.dataFolder = scratch.emplace().Path();
    }
    if (!resources.empty()) {
        settings.runtime.extraResourceFolders.push_back(resources);
    }
    // Last in the list, after the folder from the command line; the driver later puts its own
    // folder for replaced files in front of them all.
    settings.runtime.extraResourceFolders.push_back(Resources::Home() / "test-data");

    // Taken before the driver exists and released after it is gone, so the lock covers all of the
    // game's use of the folder.
    const DataFolderLock lock(settings.runtime.dataFolder);
    Driver driver(settings);
    // Lines from standard input are named like those of a file, as in "standard input:3". A file
    // really called "-" has to be given as "./-".
    script == "-" ? driver.RunScript(std::cin, "standard input") : driver.RunFile(script);
    // An exception that the game logs while ending fails the run too. When the script throws, this
    // line is skipped.
    driver.Quit();
}

}  // namespace
}  // namespace Tandwick

int main(int argc, char** argv) {
    using namespace Tandwick;
    Driver::Settings settings;
    std::string script;
    std::filesystem::path resources;

    CommandLine commandLine(
        "Plays Tandwick by a script, on clocks of its own, as fast as it can. Without --data-dir nothing is kept.\n"
        "To watch a script play, --window shows the game in a window at the pace of those clocks, so that a script\n"
        "passes or fails as it does without one. --step stops before each command, names it in the window's title and\n"
        "on standard output, and runs it when Space or Enter is pressed in the window. Escape or closing the window\n"
        "ends the run as a failure at its line.");
    commandLine.AddGameOptions(settings.runtime, settings.screenSize);
    commandLine.Flag("--debug", settings.runtime.isDebugBuild, "Run as the debug build");
    commandLine.AddDebugOptions(settings.runtime);
    commandLine.Option("--shots", settings.shotFolder, "Where shot puts its pictures; the working folder by default");
    commandLine.Option("--resources", resources, "A folder whose files stand in for the game's own, such as a config");
    commandLine.Option("--fps", settings.framesPerSecond, 3, 1000, "Frames to a second of game time");
    commandLine.Flag("--window", settings.showsWindow, "Show the game in a window as it plays, at the script's pace");
    commandLine.Flag("--step", settings.stepsOnKeys, "Wait in the window for Space or Enter before each command");
    commandLine.Required("SCRIPT", script, "The script, or - for standard input");
    // The captures are references because the variables get their values only inside Run, after
    // the lambda is made.
    return commandLine.Run(argc, argv, [&] {
        Drive(settings, resources, script);
        return EXIT_SUCCESS;
    });
}
