#pragma once

#include <vector>
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class InGameButton;
class RotatingChildElement;

/// A pivot that each click of its button turns by a step, to and fro unless the level says otherwise. It carries its
/// children round with it, and must itself be placed unturned.
class AxisElement final : public Component, public ISimulationStepHandler {
public:
    const std::vector<Ref<RotatingChildElement>>& children() const { return m_children; }
    /// Of the next step.
    bool rotateClockwise() const { return m_rotateClockwise; }
    void DoRotationStep();

    void SimulationStep(float delta) override;

private:
    /// A child as it was before any turn.
    struct Rider {
        Ref<RotatingChildElement> child;
        Vec2 offset{};
        float angle = 0.0f;
    };

    void OnCreate() override;
    void OnEnable() override;

    void OnChildRemoved(const RotatingChildElement& child);

    std::vector<Ref<RotatingChildElement>> m_children;
    bool m_rotateClockwise = false;
    bool m_invertRotationDirectionOnClick = true;
    /// Degrees for each click, and in a second.
    float m_rotationStep = 90.0f;
    float m_rotationSpeed = 1.0f;
    Ref<InGameButton> m_button;

    std::vector<Rider> m_childrenInitials;
    float m_targetRotation = 0.0f;

    COMPONENT(AxisElement, Component,
              (m_children, m_rotateClockwise, m_invertRotationDirectionOnClick, m_rotationStep, m_rotationSpeed,
               m_button))
};

}  // namespace Tandwick
