#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternTarget.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// One door of the level's network of lanterns: what any of them catches shows in all, and leaves by the tapped one.
class Lantern final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    /// The flag is set for the lantern that did it. A released target is empty if it ceased to exist inside.
    Signal<LanternTarget&, bool> onCaptureSomething;
    Signal<Ref<LanternTarget>, bool> onReleaseSomething;
    /// The level has nothing left for it to catch.
    Signal<> onTargetDestroyed;

    bool isFull() const { return m_isFull; }
    Vec2 position() const { return m_point->Point().position; }

    /// A full lantern ignores the first, and one that shows something else the second.
    void OnCapturedSomething(LanternTarget& target, bool activeLantern);
    void OnReleasedSomething(LanternTarget& target, bool activeLantern);

    InputPriority Priority() const override { return InputPriority::Lantern; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void TryToCapture();
    void Empty(bool activeLantern);
    void OnTargetDestroyed();

    float m_touchDistance = 1.0f;
    float m_collisionDistance = 1.0f;

    Ref<MaterialPointAttached> m_point;
    Ref<LanternTarget> m_target;
    bool m_isFull = false;
    float m_nextCaptureTimer = 0.0f;
    bool m_isTargetDestroyed = false;

    COMPONENT(Lantern, Component, (m_touchDistance, m_collisionDistance))
};

}  // namespace Tandwick
