/*
 * Catches targets that fly into either opening of an elbow, holds them for a while and throws them
 * out of the other. Each simulation step drops dead targets, turns the chute, catches, then pulls
 * the held ones to the centre and releases those whose time is up. Taps only set a new destination
 * angle, and OnLateUpdate copies the simulated angle to the picture. A target's isHidden flag
 * marks it as held, and so keeps it from being caught twice.
 */
#include "Game/Scenes/Gameplay/GameplayElements/BambooChute/BambooChute.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(BambooChute);
REGISTER_STEP(BambooChute);

constexpr float kQuarterTurn = 90.0f;
/// A tap this near the end of a turn adds the next one.
constexpr float kQueueWithinDegrees = 15.0f;
constexpr float kCatchRange = 3.0f;
/// In units a second.
constexpr float kPullSpeed = 15.0f;

void PlayIfAny(Ref<FeedbackPlayer> effects) {
    if (effects) {
        effects->Play();
    }
}

}  // namespace

void BambooChute::Validate() const {
    // Rotate divides by it.
    if (m_turnTime <= 0.0f) {
        throw DataError("turnTime must be above 0");
    }
}

void BambooChute::OnCreate() {
    // Equal angles mean that no turn is pending.
    m_angle = m_destinationAngle = Repeat(AngleOf(LevelSpace::RightOf(*m_rotatablePart)), 360.0f);
    ObjectTracker::Track(*this);
}

void BambooChute::OnEnable() {
    InputManager::Listen(*this);
}

void BambooChute::OnLateUpdate() {
    // The simulated angle is in level space, so the parent's angle is taken off: 90 under a parent
    // at 30 gives a local angle of 60.
    m_rotatablePart->SetLocalAngle(m_angle - AngleOf(LevelSpace::RightOf(*m_rotatablePart->Parent())));
}

bool BambooChute::OnTouchDown(int, Vec2 position) {
    // On the way from 90 to 0, a tap at 40 is ignored, while one at 10 moves the destination on to
    // -90 and the turn continues without a stop. A chute that holds anything takes no taps.
    const bool isBusy = !m_targets.empty() || std::abs(m_angle - m_destinationAngle) > kQueueWithinDegrees;
    if (!isBusy && Distance(position, Object().LocalPosition2D()) <= m_touchDistance) {
        m_rotating = true;
        m_destinationAngle -= kQuarterTurn;
        PlayIfAny(m_rotatedFeedback);
    }
    return false;
}

void BambooChute::SimulationStep(float delta) {
    // A held target may have been destroyed since the last step, and the loop below uses each one.
    std::erase_if(m_targets, [](const auto& target) { return !target; });
    // Read before Rotate, so that targets are tested against the openings as they stood when the
    // step began.
    const Vec2 right = Direction(m_angle);
    Rotate(delta);
    CatchTargets(right);
    // Includes targets caught in this very step, which are pulled and counted down at once.
    for (const Ref<BambooChuteTarget>& target : m_targets) {
        MaterialPoint& point = target->point();
        point.PlaceAt(MoveTowards(point.position, Object().LocalPosition2D(), kPullSpeed * delta));
        target->invisibilityTimer -= delta;
        if (target->invisibilityTimer <= 0.0f) {
            Throw(*target);
        }
    }
    // Thrown targets are visible again. They are removed after the loop, as erasing inside it
    // would upset the iteration.
    std::erase_if(m_targets, [](const auto& target) { return !target->isHidden(); });
}

void BambooChute::Rotate(float delta) {
    if (!m_rotating) {
        return;
    }
    // Clockwise means a falling angle. With a turn time of 0.5 and a delta of 0.02 this is 3.6
    // degrees a step.
    m_angle -= kQuarterTurn * delta / m_turnTime;
    if (m_angle < m_destinationAngle) {
        // Both angles are wrapped together, so that their difference stays zero: an arrival at -90
        // leaves both at 270.
        m_angle = m_destinationAngle = Repeat(m_destinationAngle, 360.0f);
        m_rotating = false;
    }
}

void BambooChute::CatchTargets(Vec2 right) {
    for (BambooChuteTarget& target : ObjectTracker::Get<BambooChuteTarget>()) {
        if (target.isHidden() || Distance(target.point().position, Object().LocalPosition2D()) > kCatchRange) {
            continue;
        }
        // The right opening is tried first, and wins if the path crosses both.
        if (Enters(target.point(), right)) {
            Catch(target, true);
        } else if (Enters(target.point(), Perpendicular(right))) {
            Catch(target, false);
        }
    }
}

// The opening is a segment across its axis, tested against the target's path over the last step.
// At angle 0, with an offset of 1 and a width of 2, the right one runs between (1, -1) and (1, 1).
// Motion outwards along the axis is refused, so that a target just thrown is not caught again as
// it leaves.
bool BambooChute::Enters(const MaterialPoint& point, Vec2 openingAxis) const {
    const Vec2 middle = Object().LocalPosition2D() + openingAxis * m_holeOffset;
    const Vec2 half = Perpendicular(openingAxis) * (m_holeWidth * 0.5f);
    return Dot(point.velocity(), openingAxis) <= 0.0f &&
           GeometryHelpers::SegmentsIntersect(point.position, point.oldPosition, middle - half, middle + half);
}

void BambooChute::Catch(BambooChuteTarget& target, bool throughRightOpening) {
    target.point().SetPinned(true);
    // What enters on the right leaves by the up axis, and the other way round.
    target.throwUp = throughRightOpening;
    target.invisibilityTimer = m_timeInside;
    target.Hide();
    m_targets.emplace_back(target);
    PlayIfAny(throughRightOpening ? m_catchFeedbackRight : m_catchFeedbackLeft);
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        rope.Cut(target.point(), false);
    }
}

void BambooChute::Throw(BambooChuteTarget& target) {
    // Read at the moment of the throw: a turn that was under way at the catch goes on, and the
    // target leaves along the turned axis.
    const Vec2 right = Direction(m_angle);
    target.Show();
    target.invisibilityTimer = 0.0f;
    target.point().SetPinned(false);
    target.point().PlaceAt(Object().LocalPosition2D(), (target.throwUp ? Perpendicular(right) : right) * m_throwSpeed);
    PlayIfAny(target.throwUp ? m_throwFeedbackLeft : m_throwFeedbackRight);
}

}  // namespace Tandwick
