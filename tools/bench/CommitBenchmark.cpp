// One commit of a player's progress: the local record with its hash, then the cloud blob. Processor time is the main
// thread's, without the waits for the disk; the blob is encoded on a worker thread while a frame goes by.

#include <benchmark/benchmark.h>

#include "Engine/Data/TemporaryFolder.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

/// A record for every day, no two alike, as they would compress too well.
void PlayFor(GameProgress& progress, int years) {
    RandomGenerator random;
    const DateTime start(2024, 8, 1);
    for (DateTime day = start; day < start.AddYears(years); day = day.AddDays(1)) {
        for (int attempt = random.Range(0, 12); attempt >= 0; --attempt) {
            progress.GetLevelProgress(day).OnLevelStarted();
        }
        const int stars = random.Range(6, 11);
        progress.OnLevelCompleted(day, {stars, 10, true, 1, stars, random.Range(4.0f, 40.0f), stars == 10});
        std::vector<int> ids(stars);
        std::iota(ids.begin(), ids.end(), 0);
        ShuffleInPlace(ids);
        progress.SaveCollectedStarsIds(day, ids);
    }
}

void CommitYearsOfProgress(benchmark::State& state) {
    const TemporaryFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    const auto settle = [&] {
        for (int frame = 0; frame < 4; ++frame) {
            runtime.Frame(1.0f / 60.0f);
        }
    };
    Log::SetPrintLevel(LogLevel::Warning);
    Preloading::RegisterFoundation();
    Services::InstantiatePersistent<OrvaneController, Analytics>("OrvaneController");
    Services::Emplace<Telemetry>();
    auto& controller = Services::Get<OrvaneController>();
    controller.LoginIfNecessary();
    settle();
    PlayFor(controller.GetProgress(), static_cast<int>(state.range(0)));

    for (auto _ : state) {
        // A changed record, so that there is something to write.
        ++controller.GetProgress().rememberedLevelPackIndex;
        controller.CommitProgress();
        settle();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(CommitYearsOfProgress)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace Tandwick
