#pragma once

#include <vector>

#include "Game/Scenes/Gameplay/GameplayElements/LevelStartWindow.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;
class FloatingObject;

/// Sleeps until a floating body comes near, then clings to it and weighs it down until it is tapped off.
class Snail final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    /// Says whether a finger did it.
    Signal<bool> onPopped;
    Signal<FloatingObject&> onCapturedSomething;

    /// It has clung to something, though it may have come off since.
    bool IsActivated() const { return m_activated; }
    Ref<SceneObject> visuals() const { return m_visuals; }
    /// Empty unless it is clinging.
    Ref<FloatingObject> target() const { return m_target; }

    /// Lets go, and falls out of the level.
    void Pop(bool byFingerTouch);

    InputPriority Priority() const override { return InputPriority::Bubble; }
    bool OnTouchDown(int touchId, Vec2 position) override;

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { FollowTarget(); }

    void LookForTarget();
    void GrabTarget(FloatingObject& target);
    void FollowTarget();
    void SwitchVisuals(bool active);

    float m_touchDistance = 1.0f;
    float m_collisionDistance = 1.0f;
    Ref<SceneObject> m_visuals;
    std::vector<Ref<SceneObject>> m_activeVisuals;
    std::vector<Ref<SceneObject>> m_sleepingVisuals;
    Ref<FeedbackPlayer> m_snailCapturedEffects;
    Ref<FeedbackPlayer> m_snailDetachedEffects;

    bool m_activated = false;
    bool m_detached = false;
    Ref<FloatingObject> m_target;
    /// A snail that finds its body at once was placed on it, and makes no fuss.
    LevelStartWindow m_levelStart;

    COMPONENT(Snail, Component,
              (m_touchDistance, m_collisionDistance, m_visuals, m_activeVisuals, m_sleepingVisuals,
               m_snailCapturedEffects, m_snailDetachedEffects))
};

}  // namespace Tandwick
