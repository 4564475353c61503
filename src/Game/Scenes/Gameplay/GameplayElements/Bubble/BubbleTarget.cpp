/*
 * Changes how a body moves while a bubble holds it. Entering swaps in the bubble's drag and mass
 * and leaving restores the saved ones; in between, each lift first damps the body and then shifts
 * its position against gravity.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleTarget.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/SuctionCup/SuctionCup.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(BubbleTarget);

/// A body that is further above the border than this has escaped, and rises at full speed.
constexpr float kEscapedAbove = 1.0f;
constexpr float kMinDepthRatio = 0.5f;

}  // namespace

float BubbleTarget::GetGravitySign() {
    const Ref<ConstraintSystem> system = ObjectTracker::GetAny<ConstraintSystem>();
    // With no constraint system gravity is taken to point down. A vertical gravity of exactly 0
    // gives -1.
    return !system || system->gravity().y < 0.0f ? 1.0f : -1.0f;
}

void BubbleTarget::SetInsideBubble(bool inside) {
    // Without this, entering twice would save the bubble's values over the body's own.
    if (std::exchange(m_insideBubble, inside) == inside) {
        return;
    }
    MaterialPoint& body = point();
    if (inside) {
        m_oldDrag = std::exchange(body.drag, m_dragInABubble);
        m_oldMass = std::exchange(body.mass, body.mass * m_massModifier);
    } else {
        body.drag = m_oldDrag;
        body.mass = m_oldMass;
    }
}

bool BubbleTarget::IsAttached() const {
    return static_cast<bool>(Rope::FindHolding(Object()));
}

bool BubbleTarget::IsAttachedToSuctionCup() const {
    const Ref<Rope> rope = Rope::FindHolding(Object());
    return rope && rope->OtherEnd(Object())->Get<SuctionCup>();
}

void BubbleTarget::ApplyLiftingForce(float value) {
    MaterialPoint& body = point();
    // Read once before the position changes, so both dampings use the same velocity.
    const Vec2 velocity = body.velocity();
    body.position -= velocity * m_extraBubbleDrag;
    // The level is centred on 0: a height of 20 puts the top border at 10, and a body at 7 has a
    // depth of 3.
    const float levelBorderY = ObjectTracker::GetAny<LevelInfo>()->size.y * 0.5f;
    const float lift = value * SlowDownFactor(levelBorderY - body.position.y);
    if (velocity.y > 0.0f && !(m_suctionCupHack && IsAttachedToSuctionCup())) {
        body.position.y -= velocity.y * m_extraBubbleDragUpwards;
    }
    body.position.y += lift * GetGravitySign();
    onLiftingForceApplied.Emit(lift);
}

float BubbleTarget::SlowDownFactor(float depth) const {
    if (depth <= -kEscapedAbove || depth >= m_slowDownAreaHeight || (!m_slowDownWhenOnRope && IsAttached())) {
        return 1.0f;
    }
    // With a height of 8 and a factor of 0.1, a depth of 6 gives 0.775. A depth of 3 would give
    // the ratio 0.375, is raised to 0.5 and gives 0.55.
    return Lerp(m_maxSlowDown, 1.0f, std::max(depth / m_slowDownAreaHeight, kMinDepthRatio));
}

}  // namespace Tandwick
