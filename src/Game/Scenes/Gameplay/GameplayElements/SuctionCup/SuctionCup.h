#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

class FeedbackPlayer;
class HasActiveVisual;

/// A hook that a tap pulls off the page, so that it falls with its ropes, and another sticks back wherever it is.
class SuctionCup final : public Component, public IInputListener {
public:
    bool IsSticky() const { return m_isSticky; }
    /// For before the level starts: it neither pins nor frees the cup.
    void SetSticky(bool sticky) { m_isSticky = sticky; }

    InputPriority Priority() const override { return InputPriority::SuctionCap; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void OnTouchUp(int touchId, Vec2 position) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    float DistanceTo(Vec2 position) const { return Distance(position, m_point->Point().position); }
    void Stick(bool sticky);

    bool m_isSticky = true;
    Ref<HasActiveVisual> m_visuals;
    Ref<FeedbackPlayer> m_becameStickyEffects;
    Ref<FeedbackPlayer> m_noLongerStickyEffects;
    float m_touchDistanceAttached = 1.0f;
    float m_touchDistanceFalling = 3.0f;
    /// Narrows the reach of a falling cup while there is a bubble to pop.
    float m_touchDistanceBubble = 3.0f;

    Ref<MaterialPointAttached> m_point;
    bool m_pressed = false;

    COMPONENT(SuctionCup, Component,
              (m_isSticky, m_visuals, m_becameStickyEffects, m_noLongerStickyEffects, m_touchDistanceAttached,
               m_touchDistanceFalling, m_touchDistanceBubble))
};

}  // namespace Tandwick
