/*
 * Runs the solver as a component: every simulation step hands it the component's settings, and
 * tracking on creation lets bodies find it through ObjectTracker.
 */
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"

namespace Tandwick {

REGISTER_COMPONENT(ConstraintSystem);
REGISTER_STEP(ConstraintSystem);

void ConstraintSystem::OnCreate() {
    ObjectTracker::Track(*this);
}

void ConstraintSystem::SimulationStep(float delta) {
    Step({.gravity = m_gravity, .relaxation = m_relaxation, .iterations = m_iterations}, delta);
}

}  // namespace Tandwick
