// One commit of a player's progress: the local record with its hash, then the cloud blob. Processor time is the main
// thread's, without the waits for the disk or for the worker thread that hashes, packs and writes.

#include <benchmark/benchmark.h>

#include <time.h>

#include "Engine/Data/TemporaryFolder.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

/// A record for every day, no two alike, as they would compress too well.
void PlayFor(GameProgress& progress, int years, std::uint64_t seed = 0) {
    RandomGenerator random(seed);
    // No declined offer to mend a streak is pending, so the calendar is never asked.
    const LevelPackRegistry calendar;
    const DateTime start(2024, 8, 1);
    for (DateTime day = start; day < start.AddYears(years); day = day.AddDays(1)) {
        for (int attempt = random.Range(0, 12); attempt >= 0; --attempt) {
            progress.GetLevelProgress(day).OnLevelStarted();
        }
        const int stars = random.Range(6, 11);
        progress.OnLevelCompleted(day, {stars, 10, true, 1, stars, random.Range(4.0f, 40.0f), stars == 10}, calendar,
                                  day);
        std::vector<int> ids(stars);
        std::iota(ids.begin(), ids.end(), 0);
        ShuffleInPlace(ids);
        progress.SaveCollectedStarsIds(day, ids);
    }
}

/// The time that this thread has spent on the processor.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The game's storage and platform, with a logged-in player.
class CommittingGame {
public:
    CommittingGame() : m_runtime({.dataFolder = m_folder.Path()}) {
        Log::SetPrintLevel(LogLevel::Warning);
        Preloading::RegisterFoundation();
        Services::InstantiatePersistent<OrvaneController, Analytics>("OrvaneController");
        Services::Emplace<Telemetry>();
        Controller().LoginIfNecessary();
        Settle();
    }

    static OrvaneController& Controller() { return Services::Get<OrvaneController>(); }

    /// Enough frames for the cloud save to go out.
    void Settle() {
        for (int frame = 0; frame < 4; ++frame) {
            m_runtime.Frame(1.0f / 60.0f);
        }
    }

    /// Commits a changed record in each iteration, and reports the median of the main thread's time for each.
    void MeasureCommits(benchmark::State& state) {
        CommitAndSettle();
        std::vector<double> milliseconds;
        for (auto _ : state) {
            const double start = ThreadMilliseconds();
            CommitAndSettle();
            milliseconds.push_back(ThreadMilliseconds() - start);
        }
        state.counters["main_thread_ms"] = Median(milliseconds);
    }

private:
    void CommitAndSettle() {
        // A changed record, so that there is something to write.
        ++Controller().GetProgress().rememberedLevelPackIndex;
        Controller().CommitProgress();
        Settle();
    }

    TemporaryFolder m_folder;
    Runtime m_runtime;
};

void CommitYearsOfProgress(benchmark::State& state) {
    CommittingGame game;
    PlayFor(CommittingGame::Controller().GetProgress(), static_cast<int>(state.range(0)));
    game.MeasureCommits(state);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(CommitYearsOfProgress)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

/// Players who share the machine: the one playing and the others, each with years of records.
void CommitManyPlayers(benchmark::State& state) {
    CommittingGame game;
    const auto players = static_cast<int>(state.range(0));
    const auto years = static_cast<int>(state.range(1));
    PlayFor(CommittingGame::Controller().GetProgress(), years);
    auto& everyone = Services::Get<IStorage>().GetRef<AllPlayersProgress>();
    for (int other = 1; other < players; ++other) {
        PlayFor(everyone.GetPlayerProgress(fmt::format("player-other-{}", other)), years, other);
    }
    game.MeasureCommits(state);
}

BENCHMARK(CommitManyPlayers)->Args({10, 10})->Args({200, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tandwick
