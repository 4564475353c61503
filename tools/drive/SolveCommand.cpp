#include "Driver.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/Hints/HintFingers.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

bool IsWon() {
    return std::ranges::any_of(ObjectTracker::Get<Glumph>(), &Glumph::candyEaten);
}

/// Plays the open level, or the next to open, until Glumph has eaten. Where the time for the first touch has passed,
/// all come that much later, which only a level that waits at rest will forgive.
void Solve(Driver& driver, Arguments&) {
    driver.RunUntil([] { return ObjectTracker::Exists<Candy>() && !IsWon(); }, "level to solve");
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!level->hint.IsPlayable()) {
        throw CommandError(fmt::format("{} has no solution", level->Object().Name()));
    }
    HintFingers fingers(level->hint);
    const auto play = [&] {
        if (!level) {
            throw CommandError("the level was lost");
        }
        fingers.Advance();
        return IsWon();
    };
    driver.RunUntil(play, "win");
}

const Command kCommand{"solve", Solve};

}  // namespace
}  // namespace Tandwick
