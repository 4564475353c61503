#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class GlumphAnimations;

/// The mascot in a level. It eats a whole candy that comes within reach, which wins the level.
class Glumph final : public Component, public ISimulationStepHandler {
public:
    bool candyEaten() const { return m_candyEaten; }
    /// How near to his mouth the middle of a candy comes to be eaten.
    float collectRadius() const { return m_collectRadius; }
    SceneObject& mouthCenterMarker() const { return Object(); }
    Ref<GlumphAnimations> animationsHelper() const { return m_animations; }
    /// Shrinks or widens the reach, as a share of the collect radius.
    void SetReachScale(float scale) { m_reachScale = scale; }

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    Ref<GlumphAnimations> m_animations;
    float m_collectRadius = 2.12f;
    float m_reachScale = 1.0f;
    bool m_candyEaten = false;

    COMPONENT(Glumph, Component, (m_animations, m_collectRadius))
};

}  // namespace Tandwick
