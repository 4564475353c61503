#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;
class FloatingObject;
struct OnUpdateCameraZoomState;

/// A level's one body of water. Its point's y is the water level, which can rise or fall at an even speed; it lifts
/// and slows the floating bodies below that.
class Water final : public Component, public ISimulationStepHandler {
public:
    enum class SoundStates { Idle, Fill, Drain };

    /// Where the surface is drawn, in the world. It is for show: the simulation goes by the point.
    float currentWaterLevel() const { return m_topWaterLevel->Position().y; }
    bool isMoving() const { return m_isMoving; }
    float movingSpeed() const { return m_waterSpeed; }
    SoundStates soundState() const { return m_soundState; }

    void SetMoving(float speed);
    void SetTargetWaterLevel(float level);
    /// The level it was told to go to, or else the one it is at.
    float GetTargetWaterLevel() const;
    /// Where moving water stops: the level it was told to go to, or else the level's top edge.
    float FinalWaterLevel() const;
    float FinalWaterLevel(float levelHeight) const { return m_finalWaterLevel.value_or(levelHeight * 0.5f); }

    void SetPaused(bool paused);
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    MaterialPoint& point() const { return m_pointAttached->Point(); }
    void Move(float delta);
    void UpdateSound(float step, bool hasMoved);
    void SetSoundState(SoundStates state);
    void OnZoomChanged(const OnUpdateCameraZoomState& zoom);
    void Carry(FloatingObject& body, float delta);
    void Splash(const FloatingObject& body);

    Ref<MaterialPointAttached> m_pointAttached;
    Ref<SceneObject> m_topWaterLevel;
    float m_delayBeforeMoving = 0.0f;
    Template<> m_splashParticlesTemplate;
    bool m_isMoving = false;
    /// In units a second.
    float m_waterSpeed = 0.0f;
    std::optional<float> m_finalWaterLevel;
    Ref<FeedbackPlayer> m_waterFillLoopEffect;
    Ref<FeedbackPlayer> m_waterDrainLoopEffect;

    SoundStates m_soundState = SoundStates::Idle;
    /// Set aside while the camera is zoomed out.
    SoundStates m_onPausedState = SoundStates::Idle;
    /// Counts down from the start, and on below 0.
    float m_movingDelay = 0.0f;

    COMPONENT(Water, Component,
              (m_pointAttached, m_topWaterLevel, m_delayBeforeMoving, m_splashParticlesTemplate, m_isMoving,
               m_waterSpeed, m_finalWaterLevel, m_waterFillLoopEffect, m_waterDrainLoopEffect))
};

}  // namespace Tandwick
