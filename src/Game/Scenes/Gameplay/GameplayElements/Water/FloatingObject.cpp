/*
 * Works out how water acts on one body. CheckIfUnderWater must come first, since it sets the depth
 * that scales the lift; ApplyArchimedesForce then moves the point directly and needs a live one.
 * ProcessAnimationsState comes last, as it uses the attachment that the force step refreshes.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingObject.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingObjectAnimations.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(FloatingObject);

/// The lift fades in over this depth, so that a body comes to rest at the surface.
constexpr float kSurfaceLayerWidth = 0.5f;
// A body thus counts as under water from 0.3 above the level, and has its full lift from 0.2 below
// it.
constexpr float kSurfaceLayerAboveLevel = 0.6f * kSurfaceLayerWidth;
constexpr float kSurfaceFalloff = 4.0f;
/// A snail that has dragged a body this far below the level's edge takes it all the way.
constexpr float kNoReturnDepth = 1.0f;

}  // namespace

void FloatingObject::CheckIfUnderWater(float waterLevel) {
    const bool isFree = HasLivePoint() && !point().pinned();
    // A pinned or dead point gets depth 0, which counts as dry.
    m_depth = isFree ? kSurfaceLayerAboveLevel + waterLevel - point().position.y : 0.0f;
}

void FloatingObject::ApplyArchimedesForce(float delta) {
    float lift = m_archimedesForce * delta;
    if (m_depth < kSurfaceLayerWidth) {
        // At the level itself the depth is 0.3, which leaves exp(-0.8), about 0.45 of the lift.
        lift *= std::exp(-kSurfaceFalloff * (kSurfaceLayerWidth - m_depth));
    }
    MaterialPoint& body = point();
    // Read once, before the position changes, so that both drags take their share of the same
    // velocity.
    const Vec2 velocity = body.velocity();
    body.position -= velocity * m_extraUnderwaterDrag;
    UpdateAttachment();
    if (snailAttached) {
        lift *= SnailCoefficient(body.position.y);
    }
    if (!m_isAttachedToSuctionCup) {
        body.position.y -= m_extraUnderwaterDragVertical * velocity.y;
    }
    body.position.y += lift;
}

void FloatingObject::UpdateAttachment() {
    const Ref<BubbleTarget> target = Object().Get<BubbleTarget>();
    m_isAttached = target && target->IsAttached();
    m_isAttachedToSuctionCup = m_isAttached && target->IsAttachedToSuctionCup();
}

float FloatingObject::SnailCoefficient(float y) const {
    const float height = y + ObjectTracker::GetAny<LevelInfo>()->size.y * 0.5f;
    if (height < -kNoReturnDepth) {
        return 0.0f;
    }
    // A body on a rope keeps the plain coefficient even near the edge, though not below the depth
    // of no return.
    if (height >= m_slowDownAreaHeight || m_isAttached) {
        return m_snailForceCoefficient;
    }
    return Lerp(m_snailForceCoefficientNearBorder, m_snailForceCoefficient, height / m_slowDownAreaHeight);
}

void FloatingObject::ProcessAnimationsState() {
    if (!m_objectAnimations) {
        return;
    }
    if (underWater() && !m_isAttached && !m_isAttachedToSuctionCup && !snailAttached) {
        m_objectAnimations->SetUnderWaterState();
    } else {
        m_objectAnimations->SetDefaultState();
    }
}

}  // namespace Tandwick
