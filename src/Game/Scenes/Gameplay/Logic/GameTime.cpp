/*
 * Tracks the level's clock, where movers look it up, and sums the step lengths twice, one sum
 * stopping during a pause.
 */
#include "Game/Scenes/Gameplay/Logic/GameTime.h"

namespace Tandwick {

REGISTER_COMPONENT(GameTime);
REGISTER_STEP(GameTime);

void GameTime::OnCreate() {
    ObjectTracker::Track(*this);
}

void GameTime::SimulationStep(float delta) {
    m_timeOfSteps += delta;
    if (!isPaused) {
        m_timeSinceGameStart += delta;
    }
}

}  // namespace Tandwick
