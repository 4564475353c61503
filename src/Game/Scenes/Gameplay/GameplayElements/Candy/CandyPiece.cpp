/*
 * Joins candy halves that touch, draws them together and swaps them for one whole candy. In
 * SimulationStep() a piece ties itself to each new partner with a constraint, then shortens the
 * constraints it leads until one reaches zero and Merge() runs. Both partners hold the same
 * constraint, but only the one that found the contact shortens it and merges.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyPiece.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Geometry/Collider.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleTarget.h"
#include "Game/Scenes/Gameplay/Logic/ReplacementController.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/MathHelper.h"

namespace Tandwick {

REGISTER_COMPONENT(CandyPiece);
REGISTER_STEP(CandyPiece);

void CandyPiece::OnCreate() {
    ObjectTracker::Track(*this);
    candy().bubbleTarget()->onLiftingForceApplied.Connect(*this, &CandyPiece::LiftConnectedPieces);
}

void CandyPiece::LiftConnectedPieces(float offset) {
    // Partners that have gone are dropped only in SimulationStep(), so each is checked here. One
    // inside a bubble of its own is not carried.
    for (const ConnectedPiece& entry : m_connectedPieces) {
        if (entry.piece && !entry.piece->candy().bubbleTarget()->insideBubble()) {
            entry.piece->candy().materialPoint().position.y += offset;
        }
    }
}

float CandyPiece::radius() const {
    return m_circleCollider->radius;
}

bool CandyPiece::IsConnectedTo(const CandyPiece& other) const {
    return std::ranges::any_of(m_connectedPieces, [&](const auto& entry) { return entry.piece.Get() == &other; });
}

void CandyPiece::SimulationStep(float delta) {
    for (CandyPiece& other : ObjectTracker::Get<CandyPiece>()) {
        if (&other != this && !IsConnectedTo(other) && Touches(other)) {
            ConnectTo(other);
        }
    }
    // Merge() uses the partner unchecked, so entries whose partner has gone must leave first.
    std::erase_if(m_connectedPieces, [](const auto& entry) { return !entry.piece; });
    for (const ConnectedPiece& entry : std::views::reverse(m_connectedPieces)) {
        if (entry.isPrimaryConnection &&
            MathHelper::MoveValueToTarget(entry.constraint->Distance, 0.0f, m_attractionSpeed, delta)) {
            Merge(entry);
            // Merge() has just given up this piece and its partner, so no further connection may
            // be handled.
            return;
        }
    }
}

bool CandyPiece::Touches(const CandyPiece& other) const {
    const auto liesBetween = [&](const Bouncer& bouncer) {
        return GeometryHelpers::IsLineIntersectingRectangle(position(), other.position(), bouncer.corners());
    };
    // Radii of 0.5 and 0.4 touch when the centres are 0.9 apart or less. A bouncer across the line
    // between the centres prevents the contact.
    return Distance(position(), other.position()) <= radius() + other.radius() &&
           std::ranges::none_of(ObjectTracker::Get<Bouncer>(), liesBetween);
}

void CandyPiece::ConnectTo(CandyPiece& other) {
    // The constraint starts at the present distance, so the join itself does not jerk the pieces.
    const auto constraint = ObjectTracker::GetAny<ConstraintSystem>()->AddConstraint(
        candy().materialPoint(), other.candy().materialPoint(), Distance(position(), other.position()), true);
    // Listed on both sides, the join is seen by IsConnectedTo() from either, and the partner's own
    // step adds no second constraint.
    m_connectedPieces.push_back({other, constraint, true});
    other.m_connectedPieces.push_back({this, constraint, false});
}

void CandyPiece::Merge(const ConnectedPiece& connection) {
    connection.constraint->Destroy();
    Candy& other = connection.piece->candy();
    const MaterialPoint& a = candy().materialPoint();
    const MaterialPoint& b = other.materialPoint();
    const Vec2 middle = (a.position + b.position) * 0.5f;
    Candy& whole = m_wholeCandyTemplate.Instantiate(ObjectTracker::GetAny<LevelInfo>()->Object(),
                                                    [&](Candy& made) { made.Object().SetLocalPosition(middle); });
    // The whole candy takes on the mean motion: pieces that moved from x 1 to 2 and from 4 to 4
    // give 2.5 to 3, half a unit a step.
    whole.materialPoint().oldPosition = (a.oldPosition + b.oldPosition) * 0.5f;

    for (Candy* piece : {&candy(), &other}) {
        ObjectTracker::GetAny<ReplacementController>()->Replace(*piece, whole);
    }
    if (const Ref<FeedbackPlayer> effect = whole.onCandyMergerEffect()) {
        effect->Play();
    }
    // Replace() is handed both pieces, so they are destroyed only after it.
    other.Object().Destroy();
    Object().Destroy();
    onMerged.Emit();
}

}  // namespace Tandwick
