#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphAnimations.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Glumph);
REGISTER_STEP(Glumph);

/// A solution that is being recorded must come closer than a player's, so that it never wins by a hair.
constexpr float kRecordingRadiusCoefficient = 0.9f;

float RadiusCoefficient() {
    return SimulationController::CurrentMode() == SimulationMode::Recording ? kRecordingRadiusCoefficient : 1.0f;
}

}  // namespace

void Glumph::OnCreate() {
    ObjectTracker::Track(*this);
}

void Glumph::SimulationStep(float) {
    const float reach = m_collectRadius * RadiusCoefficient();
    for (Candy& candy : ObjectTracker::Get<Candy>()) {
        if (candy.isWhole() && Distance(Object().LocalPosition2D(), candy.materialPoint().position) <= reach) {
            m_candyEaten = true;
            candy.EatCandy(*this);
            return;
        }
    }
}

}  // namespace Tandwick
