// A frame of the busiest screens, as a player sees them: the update of the whole game and the building of the
// screen's draw lists, without the graphics device. Each frame is timed on its own, so that the report can give the
// 99th percentile of the processor time that the frame took on its thread (p99_ms), the same on the wall clock
// (wall_p99_ms), which a busy machine inflates, and the most draw calls that one frame asked for (draw_calls).

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "Engine/Core/Screen.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Host/VirtualHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/DirectLaunch.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Hints/HintsController.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// The portrait window of a phone held upright, at the size that the software renderer is held to.
constexpr Vec2i kWindowSize{540, 1170};
constexpr int kFramesToSettle = 120;
/// The day whose level, as its hint plays it, takes the longest frames of the year's.
constexpr std::chrono::sys_days kBusiestLevelDay = std::chrono::year(2026) / 12 / 6;

/// The whole game on virtual clocks, at 60 frames a second.
class Game {
public:
    explicit Game(std::chrono::sys_days day = std::chrono::year(2026) / 12 / 26)
        : m_host({.dataFolder = m_folder.Path()}) {
        Log::SetPrintLevel(LogLevel::Warning);
        Screen::SetSize(kWindowSize);
        m_host.Clocks().SetWall(day + std::chrono::hours(12));
    }

    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 60 * 60) {
                throw std::runtime_error("the game did not get there within a minute");
            }
            m_host.RunFrame();
        }
    }

    void Settle(int frames = kFramesToSettle) {
        for (int frame = 0; frame < frames; ++frame) {
            m_host.RunFrame();
        }
    }

    /// Runs one frame and builds its screen, and gives the draw calls that it took.
    int Frame() {
        m_host.RunFrame();
        return Graphics::BuildScreen().drawCalls;
    }

    /// A player past the tutorial, the practice levels and the about pages, on the main menu.
    void OpenMainMenu() {
        Preloading::Launch();
        RunUntil([] { return Services::Has<OrvaneController>() && Services::Get<OrvaneController>().IsLoggedIn(); });
        GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
        progress.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
        progress.practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
        progress.aboutShown = true;
        RunUntil([] { return SceneManager::Get().IsOpen(MainMenuController::kSceneName); });
        Settle();
    }

    /// The day's level, as its hint plays it. Returns the level's name.
    std::string PlayTodaysHint() {
        std::string name;
        LaunchIntoLevel([&name] {
            const LevelDescription level =
                Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
            Services::Get<IMonthlyContext>().SetActiveVisuals(level.levelPack(), true);
            name = level.levelTemplateName();
            return GameSceneSettings::ForCalendarLevel(level, BackToMenu::Screen::MainMenu, "Benchmark");
        });
        RunUntil([] { return ObjectTracker::Exists<HintsController>(); });
        Settle();
        ObjectTracker::GetAny<HintsController>()->ShowHint();
        return name;
    }

private:
    TemporaryFolder m_folder;
    VirtualHost m_host;
};

/// The time that this thread has spent on the processor, which other work on the machine does not lengthen.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(static_cast<double>(values.size() - 1) * 0.99)];
}

/// Times each frame, and reports the 99th percentiles and the most draw calls.
template <class Scenario>
void MeasureFrames(benchmark::State& state, Game& game, Scenario&& scenario) {
    std::vector<double> milliseconds;
    std::vector<double> wallMilliseconds;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        scenario(milliseconds.size());
        const double start = ThreadSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        mostDrawCalls = std::max(mostDrawCalls, game.Frame());
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        const double took = ThreadSeconds() - start;
        state.SetIterationTime(took);
        milliseconds.push_back(took * 1000.0);
        wallMilliseconds.push_back(wall.count() * 1000.0);
    }
    state.counters["p99_ms"] = Percentile99(milliseconds);
    state.counters["wall_p99_ms"] = Percentile99(wallMilliseconds);
    state.counters["draw_calls"] = mostDrawCalls;
}

/// A finger that flicks across the screen and back, one way and then the other, with rests in between.
class Flicks {
public:
    Flicks(float fromX, float toX, float y, int flickFrames, int framesBetween)
        : m_fromX(fromX), m_toX(toX), m_y(y), m_flickFrames(flickFrames), m_framesBetween(framesBetween) {}

    void operator()(std::size_t frame) const {
        const int phase = static_cast<int>(frame % m_framesBetween);
        const bool isBack = (frame / m_framesBetween) % 2 == 1;
        const auto at = [&](int step) {
            const float share = static_cast<float>(step) / static_cast<float>(m_flickFrames);
            const float x = isBack ? std::lerp(m_toX, m_fromX, share) : std::lerp(m_fromX, m_toX, share);
            return Vec2(x, 1.0f - m_y) * Screen::Size();
        };
        if (phase == 0) {
            Input::PushPointerDown(0, at(0));
        } else if (phase < m_flickFrames) {
            Input::PushPointerMove(0, at(phase));
        } else if (phase == m_flickFrames) {
            Input::PushPointerUp(0, at(phase));
        }
    }

private:
    float m_fromX;
    float m_toX;
    float m_y;
    int m_flickFrames;
    int m_framesBetween;
};

/// Today's carousel of cards, flicked to and fro.
void FrameMainMenu(benchmark::State& state) {
    Game game;
    game.OpenMainMenu();
    MeasureFrames(state, game, Flicks(0.5f, 0.14f, 0.5f, 6, 90));
}

/// The calendar's months, swiped one way and back, each page sliding in with its days, stars and rewards.
void FrameScrollingCalendar(benchmark::State& state) {
    Game game;
    game.OpenMainMenu();
    Scenes::SwitchTo<CalendarMenuController>({.backToMenuScreen = BackToMenu::Screen::MainMenu});
    game.RunUntil([] { return static_cast<bool>(SceneManager::Get().FindFirst<CalendarMenuController>()); });
    game.Settle(4 * kFramesToSettle);
    const Ref<CalendarMenuController> calendar = SceneManager::Get().FindFirst<CalendarMenuController>();
    const int firstPage = calendar->pageInView();
    int pagesSeen = 0;
    const Flicks swipes(0.7f, 0.35f, 0.45f, 36, 120);
    MeasureFrames(state, game, [&](std::size_t frame) {
        swipes(frame);
        pagesSeen += calendar->pageInView() != firstPage ? 1 : 0;
    });
    if (pagesSeen == 0) {
        state.SkipWithError("the swipes did not turn the calendar's page");
    }
}

/// Today's level as its hint plays it, from the transition in through the win.
void FrameTodaysHint(benchmark::State& state) {
    Game game;
    state.SetLabel(game.PlayTodaysHint());
    MeasureFrames(state, game, [](std::size_t) {});
}

/// The level with the most going on at once, as its hint plays it.
void FrameBusiestLevel(benchmark::State& state) {
    Game game(kBusiestLevelDay);
    state.SetLabel(game.PlayTodaysHint());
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
BENCHMARK(FrameScrollingCalendar)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameTodaysHint)->UseManualTime()->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameBusiestLevel)->UseManualTime()->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWaterLevel)->UseManualTime()->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tandwick
