/*
 * Applies to every tracked simulation; with none tracked, the level counts as not paused and
 * setting a pause does nothing.
 */
#include "Game/Scenes/Gameplay/Logic/LevelPause.h"

#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

bool IsLevelPaused() {
    return std::ranges::any_of(ObjectTracker::Get<SimulationController>(), &SimulationController::IsPaused);
}

void SetLevelPaused(bool paused) {
    for (SimulationController& simulation : ObjectTracker::Get<SimulationController>()) {
        simulation.SetPaused(paused);
    }
}

}  // namespace Tandwick
