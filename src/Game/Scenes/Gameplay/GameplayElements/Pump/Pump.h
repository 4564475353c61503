#pragma once

#include "Engine/Core/Curve.h"
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

/// A pump has puffed.
struct OnPumpActivatedEvent {
    /// Tells one pump from another.
    ObjectId Id;
};

/// Marks a body that pumps blow away.
class PumpTarget final : public ElementTarget<PumpTarget> {
public:
    /// Moves it, and adds as much to its velocity, unless it is pinned.
    void Push(Vec2 impulse);

    COMPONENT(PumpTarget, Component, ())
};

/// Blows a puff along its right axis at every tap, which pushes the targets in a strip, the near ones hardest.
class Pump final : public Component, public IInputListener {
public:
    /// With the way it blew.
    Signal<Vec2> onActivated;

    void Activate();

    InputPriority Priority() const override { return InputPriority::Pump; }
    /// Never takes the touch, which may go on to be a swipe.
    bool OnTouchDown(int touchId, Vec2 position) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Blow(PumpTarget& target, Vec2 axis) const;

    float m_touchDistance = 0.0f;
    /// In units a step.
    float m_maxForce = 0.0f;
    /// The strip: how far it reaches to either side, and where it starts and ends.
    float m_effectWidth = 0.0f;
    float m_minDistance = 0.0f;
    float m_maxDistance = 0.0f;
    float m_magicPathMultiplier = 3.0f;
    /// The share of the force, from the strip's start at 0 to its end at 1.
    Curve m_effectDeclineWithDistance;

    Ref<MaterialPointAttached> m_point;

    COMPONENT(Pump, Component,
              (m_touchDistance, m_maxForce, m_effectWidth, m_minDistance, m_maxDistance, m_magicPathMultiplier,
               m_effectDeclineWithDistance))
};

}  // namespace Tandwick
