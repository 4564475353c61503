/*
 * Collects the impulses that a body receives and, in its own step, applies their mean to the
 * previous position. The sum and the count are then cleared together, ready for the next contacts.
 */
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/CustomCollisionTarget.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/Rounding.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/Utils/DeterminismDebugger.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(CustomCollisionTarget);
REGISTER_STEP(CustomCollisionTarget);

// Squared, so impulses shorter than 0.01 are ignored.
constexpr float kSmallestSquaredImpulse = 1e-4f;

}  // namespace

void CustomCollisionTarget::AddImpulse(Vec2 impulse) {
    // A dropped impulse is not counted either, so it neither thins the mean nor makes a hand let
    // go.
    if (SqrLength(impulse) < kSmallestSquaredImpulse) {
        return;
    }
    if (const Ref<RoboHandSegment> hand = RoboHandTarget::FindHolder(Object())) {
        hand->Release();
    }
    ++m_impulsesCount;
    m_accumulatedImpulse += impulse;
}

void CustomCollisionTarget::OnCreate() {
    ElementTarget::OnCreate();
    m_logId = Object().Get<Candy>() ? 1 : 2;
}

void CustomCollisionTarget::SimulationStep(float) {
    const int id = m_logId;
    DeterminismDebugger::LogValue(id, "impulsesCount", m_impulsesCount);
    // Also keeps the mean below from dividing by zero.
    if (m_impulsesCount == 0) {
        return;
    }
    // Impulses of 0.2 and 0.4 along one axis shift the previous position by 0.3, not 0.6.
    point().oldPosition += RoundVector2(3, m_accumulatedImpulse / static_cast<float>(m_impulsesCount));
    DeterminismDebugger::LogValue(id, "impuls", m_accumulatedImpulse);
    DeterminismDebugger::LogValue(id, "position", point().position);
    m_impulsesCount = 0;
    m_accumulatedImpulse = {};
}

}  // namespace Tandwick
