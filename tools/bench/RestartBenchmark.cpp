// A restart of a level: from the request to the end of the new try's first frame, without drawing. It is to take less
// than 50 ms. And the memory that the process holds while a player restarts a level again and again, drawing every
// frame: it is to stay under 250 MB and not to grow.

#include <benchmark/benchmark.h>

#include "Engine/Core/Memory.h"
#include "Engine/Core/Screen.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Host/VirtualHost.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

/// A level on virtual clocks, in the game's scene.
class RestartedLevel {
public:
    explicit RestartedLevel(const std::string& level) : m_host({.dataFolder = m_folder.Path()}) {
        Log::SetPrintLevel(LogLevel::Warning);
        Screen::SetSize(Screen::kDefaultSize);
        LaunchIntoLevel([level] { return TryOutSettings(level); });
        while (!ObjectTracker::Exists<GameSceneController>()) {
            m_host.RunFrame();
        }
    }

    /// Runs frames until the try that was open has gone.
    void Restart() {
        const Ref<GameSceneController> previous = ObjectTracker::GetAny<GameSceneController>();
        previous->RawRestartLevel();
        while (previous) {
            m_host.RunFrame();
        }
    }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            m_host.RunFrame();
        }
    }

private:
    TemporaryFolder m_folder;
    VirtualHost m_host;
};

void RestartLevel(benchmark::State& state) {
    RestartedLevel level("Debug/Ropes");
    for (auto _ : state) {
        level.Restart();
    }
}

/// The busiest level, restarted 200 times and played for half a second each time, then drawn at the window's default
/// size. Reports the resident memory after the first ten restarts and what it grew by over the rest.
void RestartsResident(benchmark::State& state) {
    constexpr int kRestarts = 200;
    constexpr int kWarmRestarts = 10;
    constexpr int kFramesPlayed = 30;
    RestartedLevel level("Dec06");
    for (auto _ : state) {
        double warmBytes = 0;
        for (int restart = 1; restart <= kRestarts; ++restart) {
            level.Restart();
            level.Play(kFramesPlayed);
            Graphics::Capture();
            if (restart == kWarmRestarts) {
                warmBytes = static_cast<double>(ResidentBytes());
            }
        }
        const double bytes = static_cast<double>(ResidentBytes());
        state.counters["resident_mb"] = bytes / (1 << 20);
        state.counters["peak_resident_mb"] = static_cast<double>(PeakResidentBytes()) / (1 << 20);
        state.counters["growth_mb"] = (bytes - warmBytes) / (1 << 20);
        state.counters["texture_mb"] = static_cast<double>(Graphics::LastFrame().textureBytes) / (1 << 20);
    }
}

BENCHMARK(RestartLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(RestartsResident)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tandwick
