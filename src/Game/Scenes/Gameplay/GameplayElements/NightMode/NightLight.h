#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Light;
class NightLightAnimations;
class PencilPositionDependency;

/// A lamp that lights the stars around it. It is a body, to hang on ropes and be knocked about by the candy.
class NightLight final : public Component, public ISimulationStepHandler {
public:
    /// Tells it from the level's other lights in a hint's record.
    int id() const { return m_id; }
    Vec2 position() const { return m_materialPointAttached->Point().position; }
    /// In units a step.
    float speedMagnitude() const { return Length(m_materialPointAttached->Point().velocity()); }
    /// How far from it, in level units, a star is in its light.
    float radius() const { return m_radius; }

    /// Where the hint that is playing wants it from this step on, or nothing once the hint lets it go.
    void ForceUpdatePosition(std::optional<Vec2> recorded) { m_recordedPosition = recorded; }
    void PlayShowAnimation(bool withDelay);
    /// A replay starts zoomed out, with the lights on show at once.
    void ShowForReplay();

    void SetPaused(bool paused);
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void TakeFreeId();
    void ShapeLight();

    Ref<MaterialPointAttached> m_materialPointAttached;
    float m_radius = 5.0f;
    Ref<Light> m_light;
    /// 0 takes the next free one.
    int m_id = 0;
    Ref<NightLightAnimations> m_animations;
    Ref<PencilPositionDependency> m_pencilPositionDependency;

    std::optional<Vec2> m_recordedPosition;
    bool m_isZoomedOut = false;
    bool m_showAnimationStarted = false;

    COMPONENT(NightLight, Component,
              (m_materialPointAttached, m_radius, m_light, m_id, m_animations, m_pencilPositionDependency))
};

}  // namespace Tandwick
