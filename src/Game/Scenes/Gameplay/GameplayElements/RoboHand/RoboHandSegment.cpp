/*
 * Runs arms made of linked segments that turn in clockwise quarters when tapped and carry a target
 * at the tip. A tap sets only a destination angle, and SimulationStep does the turning.
 * UpdatePositionAndVisuals then hands the angle and end point on from each segment to its next
 * ones, so a segment must be placed before those that follow it. A free last segment also looks
 * for a target: grabbing pins it and links both sides, and Release undoes both. A grab asks for a
 * new draw order, which OnLateUpdate brings about.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"

#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandDrawOrder.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegmentVisuals.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"

namespace Tandwick {
namespace {

REGISTER_ASSET(RoboHandConfig);
REGISTER_COMPONENT(RoboHandTarget);
REGISTER_COMPONENT(RoboHandPalmInputListener);
REGISTER_COMPONENT(RoboHandSegment);
REGISTER_STEP(RoboHandSegment);

constexpr float kQuarterTurn = 90.0f;
/// A tap this near the end of a turn adds the next one.
constexpr float kQueueWithinDegrees = 10.0f;

}  // namespace

float RoboHandSegment::ClampAngle(float degrees) {
    const float wrapped = std::remainder(degrees, 360.0f);
    // The remainder can be either -180 or 180 for a half turn, and this keeps one value for both.
    // So 270 becomes -90, and 540 becomes 180.
    return wrapped == -180.0f ? 180.0f : wrapped;
}

void RoboHandSegment::Validate() const {
    if (!m_previousSegment) {
        return;
    }
    const SceneObject& previous = m_previousSegment->Object();
    // As each link must lead to an earlier sibling, a chain that passes cannot loop, and the
    // recursions along it come to an end.
    if (previous.Parent() != Object().Parent() || previous.SiblingIndex() >= Object().SiblingIndex()) {
        throw DataError("previousSegment must be an earlier sibling");
    }
}

void RoboHandSegment::Init(float length, float angle, bool rotatable, Ref<RoboHandSegment> parent) {
    m_length = length;
    m_angle = angle;
    m_rotatable = rotatable;
    m_previousSegment = parent;
    OnFieldsChanged();
}

void RoboHandSegment::OnFieldsChanged() {
    m_angle = m_destinationAngle = ClampAngle(m_angle);
    // This may run more than once for a segment. Listed twice, it would be moved and updated twice
    // by the previous one.
    if (m_previousSegment && !std::ranges::count(m_previousSegment->m_nextSegments, Ref<RoboHandSegment>(this))) {
        m_previousSegment->m_nextSegments.emplace_back(this);
    }
}

void RoboHandSegment::OnCreate() {
    ObjectTracker::Track(*this);
}

void RoboHandSegment::OnEnable() {
    InputManager::Listen(*this);
}

void RoboHandSegment::OnStart() {
    UpdatePositionAndVisuals();
    m_shouldUpdateOrderInLayer = true;
}

void RoboHandSegment::OnLateUpdate() {
    if (std::exchange(m_shouldUpdateOrderInLayer, false)) {
        RoboHandDrawOrder::Update();
    }
}

InputPriority RoboHandSegment::Priority() const {
    // Each segment's value is one lower than that of the segment before it: the third in a chain
    // has RoboHand1 minus 2.
    return m_previousSegment ? static_cast<InputPriority>(static_cast<int>(m_previousSegment->Priority()) - 1)
                             : InputPriority::RoboHand1;
}

bool RoboHandSegment::OnTouchDown(int, Vec2 position) {
    // The first segment has none before it to turn it, so a tap on its base does. The touch is not
    // taken, even when the turn starts.
    if (!m_previousSegment && Distance(position, m_positionStart) < touchDistance()) {
        if (Move()) {
            m_visuals->PlayRotate();
        }
        return false;
    }
    // A tap on the far end turns the segments attached there, not this one, and is taken only if
    // at least one of them accepts the turn.
    if (Distance(position, m_positionEnd) > touchDistance() || !MoveNextSegments()) {
        return false;
    }
    m_visuals->PlayRotate();
    return true;
}

bool RoboHandSegment::MoveNextSegments() {
    // Counting calls Move on every next segment, where any_of would stop at the first that turns.
    return std::ranges::count_if(m_nextSegments, [](const auto& next) { return next->Move(); }) > 0;
}

bool RoboHandSegment::Move() {
    if (!m_rotatable || (m_isMoving && RemainingTurn() > kQueueWithinDegrees)) {
        return false;
    }
    m_isMoving = true;
    // The quarter is taken from the destination, not the present angle, so queued turns still end
    // on exact quarters. At 5 degrees with a destination of 0, a tap makes the destination -90 and
    // leaves 95 to turn.
    m_destinationAngle = ClampAngle(m_destinationAngle - kQuarterTurn);
    return true;
}

float RoboHandSegment::RemainingTurn() const {
    // Wrapping can make the difference negative: from -170 to 100 it is -270, which stands for 90
    // degrees clockwise.
    const float clockwise = m_angle - m_destinationAngle;
    return clockwise < 0.0f ? clockwise + 360.0f : clockwise;
}

void RoboHandSegment::SimulationStep(float delta) {
    m_delay -= delta;
    // The flag outlasts a target that has gone, so Release still runs, with its animation and its
    // delay.
    if (m_isHoldingSomething && !m_target) {
        Release();
    }
    if (m_nextSegments.empty() && !m_isHoldingSomething) {
        const Ref<RoboHandTarget> nearby = FindTargetInReach();
        // After a release, the ban lasts until a step finds no target in reach. The delay alone is
        // not enough, or the hand would catch again what it has just let go.
        m_grabbingIsForbiddenRecent = m_grabbingIsForbiddenRecent && nearby;
        if (nearby && m_delay <= 0.0f && !m_grabbingIsForbiddenRecent) {
            Grab(*nearby);
        }
    }
    // A segment that holds something goes on even when still, to put its target back at the tip in
    // each step.
    if (!m_isMoving && !m_isHoldingSomething) {
        return;
    }
    if (m_isMoving) {
        Turn(delta);
    }
    if (m_previousSegment) {
        m_previousSegment->m_visuals->UpdateVisuals(*m_previousSegment);
    }
    UpdatePositionAndVisuals();
}

void RoboHandSegment::Turn(float delta) {
    // The last bit of a turn snaps to the destination, so it never overshoots. At a speed of 180
    // and a delta of 0.02, a step is 3.6 degrees, and with 3 left the turn ends.
    m_isMoving = RemainingTurn() >= m_speed * delta;
    m_angle = m_isMoving ? ClampAngle(m_angle - m_speed * delta) : m_destinationAngle;
}

void RoboHandSegment::UpdatePositionAndVisuals() {
    // Angles add up along the arm: a segment at -90 after a first one at 90 points at 0.
    m_cumulativeAngle = m_angle + (m_previousSegment ? m_previousSegment->m_cumulativeAngle : 0.0f);
    m_positionStart = m_previousSegment ? m_previousSegment->m_positionEnd : Object().LocalPosition2D();
    m_positionEnd = m_positionStart + Direction(m_cumulativeAngle) * m_length;
    Object().SetLocalPosition(m_positionStart);
    m_visuals->UpdateVisuals(*this);
    for (const Ref<RoboHandSegment>& next : m_nextSegments) {
        next->UpdatePositionAndVisuals();
    }
    if (m_target) {
        m_target->point().PlaceAt(m_positionEnd);
    }
}

bool RoboHandSegment::IsCloseEnoughToBeGrabbed(const RoboHandTarget& target) const {
    return Distance(m_positionEnd, target.point().position) <= m_config->grabDistance;
}

Ref<RoboHandTarget> RoboHandSegment::FindTargetInReach() const {
    for (RoboHandTarget& target : ObjectTracker::Get<RoboHandTarget>()) {
        if (IsCloseEnoughToBeGrabbed(target)) {
            return target;
        }
    }
    return nullptr;
}

void RoboHandSegment::Grab(RoboHandTarget& target) {
    // The other hand must let go first. Its Release unpins the target and clears the link, which
    // would undo the new grab if it came later.
    if (target.roboHandSegment) {
        target.roboHandSegment->Release();
    }
    m_visuals->PlayGrab();
    GrabNewTarget(target);
}

void RoboHandSegment::GrabNewTarget(RoboHandTarget& target) {
    if (const Ref<Bubble> bubble = Bubble::FindHolding(target.Object())) {
        bubble->Pop(false);
    }
    target.roboHandSegment = this;
    target.point().SetPinned(true);
    m_target = target;
    m_isHoldingSomething = true;
    m_shouldUpdateOrderInLayer = true;
}

bool RoboHandSegment::Release() {
    // With nothing held this changes nothing, and the false tells the palm listener to leave the
    // tap to others.
    if (!std::exchange(m_isHoldingSomething, false)) {
        return false;
    }
    if (const Ref<RoboHandTarget> held = std::exchange(m_target, nullptr)) {
        held->point().SetPinned(false);
        held->roboHandSegment = nullptr;
    }
    m_grabbingIsForbiddenRecent = true;
    m_delay = m_config->delayBeforeNextGrab;
    m_visuals->PlayRelease();
    m_visuals->UpdateVisuals(*this);
    return true;
}

void RoboHandSegment::TryReplace(const SceneObject& oldObject, SceneObject& newObject) {
    const Ref<RoboHandTarget> successor = newObject.Get<RoboHandTarget>();
    if (!m_target || &m_target->Object() != &oldObject || successor == m_target) {
        return;
    }
    // A replacement that cannot be held, or that another hand has, makes this hand let go.
    // Otherwise the hold passes over without the grab animation.
    if (!successor || successor->roboHandSegment) {
        Release();
    } else {
        GrabNewTarget(*successor);
    }
}

void RoboHandPalmInputListener::OnEnable() {
    InputManager::Listen(*this);
}

bool RoboHandPalmInputListener::OnTouchDown(int, Vec2 position) {
    // The distance is tested first, so a tap elsewhere never releases the target.
    return Distance(position, m_segment->positionEnd()) <= m_segment->touchDistance() && m_segment->Release();
}

}  // namespace Tandwick
