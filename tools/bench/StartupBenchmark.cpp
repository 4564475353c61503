// A returning player's launch on the driver's virtual clocks, as the driver plays it: the wall time from the new
// runtime to the main menu that takes taps, with the player alone on the machine or beside many others, each with
// years of records. What the launch animates costs nothing here, so this is the launch's work alone.

#include <benchmark/benchmark.h>

#include <chrono>

#include "Engine/Core/Launch.h"
#include "Engine/Core/Screen.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Host/VirtualHost.h"
#include "Engine/Tasks/Worker.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/Storage/IStorage.h"
#include "ProgressHistory.h"

namespace Tandwick {
namespace {

/// A folder where the player who logs in has played every day until yesterday, and others have played as long.
void StorePlayers(const std::filesystem::path& folder, int players, int years) {
    VirtualHost host({.dataFolder = folder});
    Log::SetPrintLevel(LogLevel::Warning);
    // The virtual clocks' first day.
    const DateTime start = DateTime(2026, 12, 26).AddYears(-years);
    Preloading::RegisterFoundation();
    Services::InstantiatePersistent<OrvaneController, Analytics>("OrvaneController");
    Services::Emplace<Telemetry>();
    auto& controller = Services::Get<OrvaneController>();
    controller.LoginIfNecessary();
    while (!controller.IsLoggedIn()) {
        host.RunFrame();
    }
    GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    PlayFor(progress, years, 0, start);
    progress.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.aboutShown = true;
    PlayOthersFor(players - 1, years, start);
    Services::Get<IStorage>().CommitEverything();
}

void StartUpBesideOthers(benchmark::State& state) {
    const TemporaryFolder stored;
    StorePlayers(stored.Path(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> seconds;
    for (auto _ : state) {
        const TemporaryFolder folder;
        std::filesystem::copy(stored.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        const auto start = std::chrono::steady_clock::now();
        {
            VirtualHost host({.dataFolder = folder.Path()});
            Log::SetPrintLevel(LogLevel::Warning);
            Screen::SetSize({540, 1170});
            Preloading::Launch();
            for (int frame = 0; !Launch::HasReached("Main menu takes taps"); ++frame) {
                if (frame > 60 * 60) {
                    state.SkipWithError("The main menu did not take taps within a minute");
                    return;
                }
                host.RunFrame();
            }
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    std::ranges::sort(seconds);
    state.counters["menu_s"] = seconds[seconds.size() / 2];
}

BENCHMARK(StartUpBesideOthers)->Args({1, 10})->Args({100, 10})->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tandwick
