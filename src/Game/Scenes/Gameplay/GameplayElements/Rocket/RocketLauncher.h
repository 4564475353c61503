#pragma once

#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;
class Rocket;

/// The dial under a waiting rocket. Each tap turns the rocket one notch clockwise.
class RocketLauncher final : public Component, public ISimulationStepHandler, public IInputListener {
public:
    InputPriority Priority() const override { return InputPriority::Rocket; }
    bool OnTouchDown(int touchId, Vec2 position) override;

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsRocketWaiting() const;

    Ref<Rocket> m_rocket;
    float m_touchDistance = 0.0f;
    /// Degrees for each tap, and in a second.
    float m_rotationStep = 0.0f;
    float m_rotationSpeed = 0.0f;
    /// May be missing.
    Ref<FeedbackPlayer> m_rocketRotatedEffects;

    float m_currentAngle = 0.0f;
    float m_destinationAngle = 0.0f;
    bool m_rotating = false;

    COMPONENT(RocketLauncher, Component,
              (m_rocket, m_touchDistance, m_rotationStep, m_rotationSpeed, m_rocketRotatedEffects))
};

}  // namespace Tandwick
