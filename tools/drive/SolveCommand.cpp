#include "Driver.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/Hints/HintFingers.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

bool IsWon() {
    return std::ranges::any_of(ObjectTracker::Get<Glumph>(), &Glumph::candyEaten);
}

/// Holds the simulation until the intro's camera has come to rest: under a moving one, a finger drags what it holds.
void WaitForSteadyView(Driver& driver, Ref<LevelInfo> level) {
    constexpr float kSteadySeconds = 1.5f;
    constexpr float kSteadyPixels = 0.05f;
    const Ref<SimulationController> simulation = ObjectTracker::GetAny<SimulationController>();
    const bool wasPaused = simulation->IsPaused();
    simulation->SetPaused(true);

    Vec2 corner{};
    float steadySeconds = 0.0f;
    const auto isSteady = [&] {
        const Vec2 before = std::exchange(corner, LocalToScreen(level->Object(), level->size * 0.5f));
        steadySeconds = Distance(before, corner) < kSteadyPixels ? steadySeconds + driver.FrameSeconds() : 0.0f;
        return steadySeconds >= kSteadySeconds;
    };
    driver.RunUntil(isSteady, "steady view");
    simulation->SetPaused(wasPaused);
}

void WaitForLevel(Driver& driver) {
    driver.RunUntil([] { return ObjectTracker::Exists<Candy>() && !IsWon() && !Scenes::IsSomeSceneCurrentlyLoading(); },
                    "level to solve");
}

/// Plays until Glumph has eaten. Where the time for the first touch has passed,
/// all come that much later, which only a level that waits at rest will forgive.
void SolveOpenLevel(Driver& driver) {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!level->hint.IsPlayable()) {
        throw CommandError(fmt::format("{} has no solution", level->Object().Name()));
    }
    WaitForSteadyView(driver, level);
    HintFingers fingers(level->hint);
    const auto play = [&, name = level->Object().Name()] {
        if (!level) {
            throw CommandError(fmt::format("{} was lost", name));
        }
        fingers.Advance();
        return IsWon();
    };
    driver.RunUntil(play, "win");
    // The level may be won in the middle of a drag.
    Input::PushCancel();
}

void Solve(Driver& driver, Arguments& arguments) {
    WaitForLevel(driver);
    if (!arguments.Take("tutorial")) {
        SolveOpenLevel(driver);
        return;
    }
    // How many lessons there are depends on the month.
    while (ObjectTracker::GetAny<GameSceneController>()->settings().isTutorial) {
        SolveOpenLevel(driver);
        WaitForLevel(driver);
    }
}

const Command kCommand{"solve", Solve};

}  // namespace
}  // namespace Tandwick
