// A frame of the busiest screens, as a player sees them: the update of the whole game and the building of the
// screen's draw lists, without the graphics device. Each frame is timed on its own, so that the report can give the
// 99th percentile (p99_ms) and the most draw calls that one frame asked for (draw_calls).

#include <benchmark/benchmark.h>

#include <chrono>

#include "Engine/Core/Screen.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Host/VirtualHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Hints/HintsController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// The portrait window of a phone held upright, at the size that the software renderer is held to.
constexpr Vec2i kWindowSize{540, 1170};
constexpr int kFramesToSettle = 120;

/// The whole game on virtual clocks, at 60 frames a second.
class Game {
public:
    Game() : m_host({.dataFolder = m_folder.Path()}) {
        Log::SetPrintLevel(LogLevel::Warning);
        Screen::SetSize(kWindowSize);
    }

    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 60 * 60) {
                throw std::runtime_error("the game did not get there within a minute");
            }
            m_host.RunFrame();
        }
    }

    void Settle() {
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            m_host.RunFrame();
        }
    }

    /// Runs one frame and builds its screen, and gives the draw calls that it took.
    int Frame() {
        m_host.RunFrame();
        return Graphics::BuildScreen().drawCalls;
    }

private:
    TemporaryFolder m_folder;
    VirtualHost m_host;
};

/// Times each frame, and reports the 99th percentile and the most draw calls.
template <class Scenario>
void MeasureFrames(benchmark::State& state, Game& game, Scenario&& scenario) {
    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        scenario(milliseconds.size());
        const auto start = std::chrono::steady_clock::now();
        mostDrawCalls = std::max(mostDrawCalls, game.Frame());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000.0);
    }
    std::ranges::sort(milliseconds);
    const auto p99 = static_cast<std::size_t>(static_cast<double>(milliseconds.size() - 1) * 0.99);
    state.counters["p99_ms"] = milliseconds[p99];
    state.counters["draw_calls"] = mostDrawCalls;
}

/// Today's carousel of cards, flicked to and fro.
void FrameMainMenu(benchmark::State& state) {
    Game game;
    Preloading::Launch();
    game.RunUntil([] { return Services::Has<OrvaneController>() && Services::Get<OrvaneController>().IsLoggedIn(); });
    GameProgress& progress = Services::Get<OrvaneController>().GetProgress();
    progress.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.aboutShown = true;
    game.RunUntil([] { return SceneManager::Get().IsOpen(MainMenuController::kSceneName); });
    game.Settle();

    constexpr int kFramesBetweenFlicks = 90;
    constexpr int kFlickFrames = 6;
    const Vec2 size = Screen::Size();
    MeasureFrames(state, game, [&](std::size_t frame) {
        const int phase = static_cast<int>(frame % kFramesBetweenFlicks);
        const float direction = (frame / kFramesBetweenFlicks) % 2 == 0 ? -1.0f : 1.0f;
        const auto at = [&](int step) {
            return Vec2(size.x * (0.5f + direction * 0.06f * static_cast<float>(step)), size.y * 0.5f);
        };
        if (phase == 0) {
            Input::PushPointerDown(0, at(0));
        } else if (phase < kFlickFrames) {
            Input::PushPointerMove(0, at(phase));
        } else if (phase == kFlickFrames) {
            Input::PushPointerUp(0, at(phase));
        }
    });
}

/// Today's level as its hint plays it, from the transition in through the win.
void FrameTodaysHint(benchmark::State& state) {
    Game game;
    LaunchIntoLevel([] {
        const LevelDescription level = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
        Services::Get<IMonthlyContext>().SetActiveVisuals(level.levelPack(), true);
        return GameSceneSettings::ForCalendarLevel(level, BackToMenu::Screen::MainMenu, "Benchmark");
    });
    game.RunUntil([] { return ObjectTracker::Exists<HintsController>(); });
    game.Settle();
    ObjectTracker::GetAny<HintsController>()->ShowHint();
    MeasureFrames(state, game, [](std::size_t) {});
}

/// A level of water, whose waves, stream and bubbles never rest.
void FrameWaterLevel(benchmark::State& state) {
    Game game;
    LaunchIntoLevel([] { return TryOutSettings("Debug/Water"); });
    game.RunUntil([] { return ObjectTracker::Exists<GameSceneController>(); });
    game.Settle();
    MeasureFrames(state, game, [](std::size_t) {});
}

BENCHMARK(FrameMainMenu)->UseManualTime()->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameTodaysHint)->UseManualTime()->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWaterLevel)->UseManualTime()->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tandwick
