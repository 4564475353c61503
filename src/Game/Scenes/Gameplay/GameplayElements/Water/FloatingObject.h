#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"

namespace Tandwick {

class FloatingObjectAnimations;

/// Marks a body that water lifts and slows. The water moves it; it does nothing by itself.
class FloatingObject final : public ElementTarget<FloatingObject> {
public:
    /// Set by the snail that clings to it.
    bool snailAttached = false;

    bool snailApplicable() const { return m_snailApplicable; }
    bool underWater() const { return m_depth > 0.0f; }
    bool HasLivePoint() const { return m_body && point().Valid(); }
    /// The origin without a live point.
    Vec2 Position() const { return HasLivePoint() ? point().position : Vec2(); }

    void CheckIfUnderWater(float waterLevel);
    void ApplyArchimedesForce(float delta);
    void ProcessAnimationsState();

private:
    void UpdateAttachment();
    /// The share of its lift that a body with a snail keeps at this y.
    float SnailCoefficient(float y) const;

    /// In the measure of a point's gravity multiplier, which it must exceed to float.
    float m_archimedesForce = 0.0f;
    /// The shares of its velocity that it loses in each step.
    float m_extraUnderwaterDrag = 0.0f;
    float m_extraUnderwaterDragVertical = 0.0f;
    Ref<FloatingObjectAnimations> m_objectAnimations;
    bool m_snailApplicable = false;
    /// Within this height of the level's bottom edge the one coefficient blends into the other.
    float m_slowDownAreaHeight = 0.0f;
    float m_snailForceCoefficient = 1.0f;
    float m_snailForceCoefficientNearBorder = 1.0f;

    /// A rope holds it, and that rope hangs from a suction cup.
    bool m_isAttached = false;
    bool m_isAttachedToSuctionCup = false;
    float m_depth = 0.0f;

    COMPONENT(FloatingObject, Component,
              (m_archimedesForce, m_extraUnderwaterDrag, m_extraUnderwaterDragVertical, m_objectAnimations,
               m_snailApplicable, m_slowDownAreaHeight, m_snailForceCoefficient, m_snailForceCoefficientNearBorder))
};

}  // namespace Tandwick
