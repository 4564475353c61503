#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSolver.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// The level's solver, with its settings and its place in the step.
class ConstraintSystem final : public Component, public ISimulationStepHandler, public ConstraintSolver {
public:
    Vec2 gravity() const { return m_gravity; }
    void SetGravity(Vec2 gravity) { m_gravity = gravity; }

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    float m_relaxation = Settings().relaxation;
    int m_iterations = Settings().iterations;
    Vec2 m_gravity = Settings().gravity;

    COMPONENT(ConstraintSystem, Component, (m_relaxation, m_iterations, m_gravity))
};

}  // namespace Tandwick
