#include "Game/Scenes/Gameplay/Logic/SimulationController.h"

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(SimulationController);

// A frame's first step comes early and further ones late, so that a display whose frames jitter around the step's
// length still gets exactly one step in each.
constexpr float kFirstStepAbove = 0.011666667f;
constexpr float kFurtherStepsAbove = 0.021666666f;

}  // namespace

void SimulationController::OnCreate() {
    ObjectTracker::Track(*this);
}

void SimulationController::SetPaused(bool paused) {
    if (std::exchange(m_isPaused, paused) != paused) {
        StepOrder::SetAllPaused(paused);
    }
}

void SimulationController::OnUpdate() {
    if (m_isPaused) {
        return;
    }
    m_accumulatedTime += Time::Delta();
    for (float threshold = kFirstStepAbove; m_accumulatedTime > threshold; threshold = kFurtherStepsAbove) {
        SimulationStep(PHYSICS_STEP_DELTA);
        m_accumulatedTime -= PHYSICS_STEP_DELTA;
    }
}

void SimulationController::SimulationStep(float delta) {
    StepOrder::StepAll(delta);
    ++m_simulationStep;
    onStepCompleted.Emit();
}

}  // namespace Tandwick
