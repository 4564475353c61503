#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"

namespace Tandwick {

/// Marks a body that bubbles carry, and says how it moves inside one.
class BubbleTarget final : public ElementTarget<BubbleTarget> {
public:
    /// Gives the lift that was applied, in units.
    Signal<float> onLiftingForceApplied;

    /// 1 while gravity points down, else -1.
    static float GetGravitySign();

    bool insideBubble() const { return m_insideBubble; }
    /// Swaps the point's drag and mass for those in a bubble, or back.
    void SetInsideBubble(bool inside);
    /// In level space.
    Vec2 LocalPosition() const { return point().position; }
    /// Whether a rope holds the body.
    bool IsAttached() const;
    /// Whether the first rope that holds it hangs from a suction cup.
    bool IsAttachedToSuctionCup() const;

    /// Damps the body and moves it by `value` against gravity; by less near the top of the level.
    void ApplyLiftingForce(float value);

private:
    float SlowDownFactor(float depth) const;

    float m_dragInABubble = 1.0f;
    float m_massModifier = 1.0f;
    /// The shares of the whole velocity, and of an upward one, that each lift takes away.
    float m_extraBubbleDrag = 0.0f;
    float m_extraBubbleDragUpwards = 0.0f;
    /// Spares a body that tows a suction cup the upward damping.
    bool m_suctionCupHack = false;
    float m_slowDownAreaHeight = 8.0f;
    /// The factor that the lift heads for at the top border. It gets only half-way there.
    float m_maxSlowDown = 0.1f;
    bool m_slowDownWhenOnRope = false;

    bool m_insideBubble = false;
    float m_oldDrag = 0.0f;
    float m_oldMass = 0.0f;

    COMPONENT(BubbleTarget, Component,
              (m_dragInABubble, m_massModifier, m_extraBubbleDrag, m_extraBubbleDragUpwards, m_suctionCupHack,
               m_slowDownAreaHeight, m_maxSlowDown, m_slowDownWhenOnRope))
};

}  // namespace Tandwick
