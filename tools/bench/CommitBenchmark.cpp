// One commit of a player's progress: the local record with its hash, then the cloud blob. Processor time is the main
// thread's, without the waits for the disk or for the worker thread that hashes, packs and writes. The frames after a
// commit are timed on the wall clock as a window runs them, whose frames never wait for the worker thread.

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <thread>

#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Tasks/Worker.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/Storage/IStorage.h"
#include "ProgressHistory.h"

namespace Tandwick {
namespace {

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

/// The game's storage and platform, with a logged-in player, on virtual clocks or on the real ones of a window.
class CommittingGame {
public:
    explicit CommittingGame(std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>())
        : m_runtime({.clock = std::move(clock), .dataFolder = m_folder.Path()}) {
        Log::SetPrintLevel(LogLevel::Warning);
        Preloading::RegisterFoundation();
        Services::InstantiatePersistent<OrvaneController, Analytics>("OrvaneController");
        Services::Emplace<Telemetry>();
        Services::Get<OrvaneController>().LoginIfNecessary();
        Settle();
    }

    static PlayerProgress& Player() { return Services::Get<PlayerProgress>(); }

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

    /// The longest frame of those after each commit, from the commit on, at 60 frames a second of the wall clock.
    /// Reports the median of those, and the longest of all.
    void MeasureFramesAfterCommits(benchmark::State& state) {
        using Wall = std::chrono::steady_clock;
        constexpr int kFramesAfterCommit = 30;
        constexpr std::chrono::microseconds kFrame(16'667);
        CommitAndSettle();
        SettleWorker();
        std::vector<double> longest;
        for (auto _ : state) {
            ++Player().GetProgress().rememberedLevelPackIndex;
            double frameLongest = 0.0;
            for (int frame = 0; frame < kFramesAfterCommit; ++frame) {
                const Wall::time_point start = Wall::now();
                if (frame == 0) {
                    Player().CommitProgress();
                }
                m_runtime.Frame(1.0f / 60.0f);
                frameLongest =
                    std::max(frameLongest, std::chrono::duration<double, std::milli>(Wall::now() - start).count());
                std::this_thread::sleep_until(start + kFrame);
            }
            longest.push_back(frameLongest);
            state.PauseTiming();
            SettleWorker();
            state.ResumeTiming();
        }
        state.counters["longest_frame_ms"] = Median(longest);
        state.counters["worst_frame_ms"] = *std::ranges::max_element(longest);
    }

private:
    /// Until the worker thread and the cloud save are done, so that each commit starts on a quiet game.
    void SettleWorker() {
        for (int round = 0; round < 3; ++round) {
            Runtime::Get<Worker>().WaitUntilIdle();
            Settle();
        }
    }

    void CommitAndSettle() {
        // A changed record, so that there is something to write.
        ++Player().GetProgress().rememberedLevelPackIndex;
        Player().CommitProgress();
        Settle();
    }

    TemporaryFolder m_folder;
    Runtime m_runtime;
};

void CommitYearsOfProgress(benchmark::State& state) {
    CommittingGame game;
    PlayFor(CommittingGame::Player().GetProgress(), static_cast<int>(state.range(0)));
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
    PlayFor(CommittingGame::Player().GetProgress(), years);
    PlayOthersFor(players - 1, years);
    game.MeasureCommits(state);
}

BENCHMARK(CommitManyPlayers)->Args({10, 10})->Args({200, 1})->Unit(benchmark::kMillisecond);

/// The frames after a commit, for one player of so many years, or for so many players of so many years each.
void CommitFrames(benchmark::State& state) {
    CommittingGame game(std::make_shared<SystemClock>());
    const auto players = static_cast<int>(state.range(0));
    const auto years = static_cast<int>(state.range(1));
    PlayFor(CommittingGame::Player().GetProgress(), years);
    PlayOthersFor(players - 1, years);
    game.MeasureFramesAfterCommits(state);
}

BENCHMARK(CommitFrames)->Args({1, 20})->Args({10, 10})->Args({100, 10})->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tandwick
