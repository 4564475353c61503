#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/LevelStartWindow.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// The player popped a bubble, or Glumph ate a candy in one.
struct OnBubbleActivatedEvent {
    /// Differs from bubble to bubble.
    ObjectId Id;
};

/// Waits for a target to touch it, and then carries that against gravity until it is popped.
class Bubble final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    /// The target, and whether the level starts with it inside.
    Signal<BubbleTarget&, bool> onCapturedSomething;
    /// Whether a finger did it.
    Signal<bool> onPopped;

    /// The bubble that carries this body, if any.
    static Ref<Bubble> FindHolding(const SceneObject& body);

    bool IsActivated() const { return m_activated; }
    Ref<BubbleTarget> target() const { return m_target; }
    Ref<SceneObject> visuals() const { return m_visuals; }

    /// Frees the target and destroys the bubble.
    void Pop(bool byFingerTouch);
    /// Carries `newObject` on if it held `oldObject`, or pops if a hand or another bubble has that already.
    void TryReplace(const SceneObject& oldObject, SceneObject& newObject);

    InputPriority Priority() const override { return InputPriority::Bubble; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { FollowTarget(); }
    void OnActiveChanged(bool active) override;

    bool IsSnapedToMagnet() const;
    void TryToCapture();
    void Lift(float delta);
    void Hold(BubbleTarget& target);
    void LetGo();
    void FollowTarget();

    /// In units a second, added to the target's position in each step.
    float m_liftingForce = 0.0f;
    float m_touchDistance = 1.0f;
    float m_collisionDistance = 1.0f;
    Ref<SceneObject> m_visuals;
    bool m_dontLiftCandyInMagicPath = true;

    bool m_activated = false;
    Ref<BubbleTarget> m_target;
    LevelStartWindow m_levelStart;

    COMPONENT(Bubble, Component,
              (m_liftingForce, m_touchDistance, m_collisionDistance, m_visuals, m_dontLiftCandyInMagicPath))
};

}  // namespace Tandwick
