// The commands that work the device: its clock, its window and the game's process.

#include "Driver.h"
#include "Engine/Calendar/DateTime.h"
#include "Engine/Core/Application.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/Preferences.h"

namespace Tandwick {
namespace {

void Date(Driver& driver, Arguments& arguments) {
    driver.SetDate(DateTime::Parse(arguments.Word()).ToTimePoint());
}

void TimeZone(Driver&, Arguments& arguments) {
    setenv("TZ", arguments.Word().c_str(), 1);
    tzset();
}

void Wait(Driver& driver, Arguments& arguments) {
    driver.RunSeconds(arguments.Number());
}

void Resize(Driver& driver, Arguments& arguments) {
    const int width = arguments.Integer();
    driver.SetScreenSize({width, arguments.Integer()});
}

template <bool Paused>
void SetPaused(Driver& driver, Arguments&) {
    driver.Launch();
    Application::SetPaused(Paused);
}

void Quit(Driver& driver, Arguments&) {
    driver.Quit();
}

void Wipe(Driver& driver, Arguments&) {
    driver.Quit();
    Preferences::DeleteAll();
    Preferences::Save();
}

/// Loads a scene past the game's own queue, for fixtures.
void Open(Driver& driver, Arguments& arguments) {
    const LoadSceneMode mode = arguments.Take("additive") ? LoadSceneMode::Additive : LoadSceneMode::Single;
    driver.Launch();
    const auto load = SceneManager::Get().LoadAsync(arguments.Word(), mode);
    driver.RunUntil([&] { return load->isDone; }, "end to the load");
}

/// Damages a packaged file, such as levels/TwkdLevels/Dec28.json, for the rest of the run: its first half stands in for
/// it. The game starts again with the next frame, so that nothing that it loaded before is kept.
void Damage(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    driver.Quit();
    const std::optional<std::filesystem::path> file = Resources::Find(path);
    if (!file) {
        throw CommandError("expected a packaged file, such as levels/TwkdLevels/Dec28.json");
    }
    const std::string contents = ReadFile(*file);
    WriteFile(driver.ReplacedFilesFolder() / path, std::string_view(contents).substr(0, contents.size() / 2));
}

void Include(Driver& driver, Arguments& arguments) {
    driver.RunFile(arguments.Word());
}

const Command kCommands[] = {
    {"date", Date},
    {"timezone", TimeZone},
    {"wait", Wait},
    {"resize", Resize},
    {"pause", SetPaused<true>},
    {"resume", SetPaused<false>},
    {"quit", Quit},
    {"wipe", Wipe},
    {"open", Open},
    {"damage", Damage},
    {"include", Include},
};

}  // namespace
}  // namespace Tandwick
