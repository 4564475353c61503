/*
 * Shows, hides and places the pictures of one arm segment. UpdateVisuals reads everything from the
 * segment it is given and remembers nothing, so it has to run again after any change to the
 * segment's angle, length, grip or movement. Draw order is set apart from that by SetOrderInLayer,
 * and effects start only through the Play methods, which pass over a missing player.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegmentVisuals.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(RoboHandJoint);
REGISTER_COMPONENT(RoboHandSegmentVisuals);

/// The far end lies over the tiles of the segments that it carries.
constexpr int kStartAboveTiles = 1;
// With an order of 10, the tiles get 10, the start joint 11, and the end joint and the palm
// pictures 13.
constexpr int kEndAboveTiles = 3;

void SetOrderOf(std::initializer_list<Ref<SceneObject>> pictures, int order) {
    for (const Ref<SceneObject>& picture : pictures) {
        picture->Get<SpriteRenderer>()->sortingOrder = order;
    }
}

void Place(SceneObject& part, float angle, float distance) {
    part.SetLocalPosition(Direction(angle) * distance);
    part.SetLocalAngle(angle);
}

void PlayIfAny(Ref<FeedbackPlayer> effects) {
    if (effects) {
        effects->Play();
    }
}

}  // namespace

void RoboHandJoint::UpdateVisuals(bool isInitialJoint, bool isButton, bool isActive) {
    m_handBase->SetActive(isInitialJoint);
    m_passiveJoint->SetActive(!isButton);
    m_buttonIdle->SetActive(isButton && !isActive);
    m_buttonActive->SetActive(isButton && isActive);
}

void RoboHandJoint::SetOrderInLayer(int order) {
    SetOrderOf({m_passiveJoint, m_buttonActive, m_buttonIdle}, order);
}

void RoboHandSegmentVisuals::UpdateVisuals(const RoboHandSegment& segment) {
    const auto& next = segment.nextSegments();
    const bool isPalm = next.empty();
    const float angle = segment.cumulativeAngle();

    // A length of 5 with a palm of 1 leaves tiles 4 wide, centred 2 from the start. The clamp
    // keeps the width at 0 when the palm is longer than the segment.
    m_tiles->size.x = std::max(segment.length() - (isPalm ? m_palmLength : 0.0f), 0.0f);
    Place(m_tiles->Object(), angle, m_tiles->size.x * 0.5f);

    // Only a segment with no previous one shows its start joint. Elsewhere the previous segment's
    // end joint already covers that spot.
    m_jointStart->Object().SetActive(!segment.previousSegment());
    m_jointStart->UpdateVisuals(true, segment.rotatable(), segment.isMoving());

    // One end joint serves all segments carried there: it is a button if at least one can turn,
    // and lit while at least one moves.
    m_jointEnd->Object().SetActive(!isPalm);
    m_jointEnd->UpdateVisuals(false, std::ranges::any_of(next, &RoboHandSegment::rotatable),
                              std::ranges::any_of(next, &RoboHandSegment::isMoving));
    Place(m_jointEnd->Object(), angle, segment.length());

    m_palm->SetActive(isPalm);
    m_palmIdle->SetActive(!segment.isHoldingSomething());
    m_palmActive->SetActive(segment.isHoldingSomething());
    m_palmActiveFingers->SetActive(segment.isHoldingSomething());
    Place(*m_palm, angle, segment.length());
}

void RoboHandSegmentVisuals::SetOrderInLayer(int order) {
    m_tiles->sortingOrder = order;
    m_jointStart->SetOrderInLayer(order + kStartAboveTiles);
    m_jointEnd->SetOrderInLayer(order + kEndAboveTiles);
    SetOrderOf({m_palmIdle, m_palmActiveFingers}, order + kEndAboveTiles);
}

void RoboHandSegmentVisuals::PlayGrab() {
    PlayIfAny(m_onGrabEffects);
}

void RoboHandSegmentVisuals::PlayRelease() {
    PlayIfAny(m_onReleaseEffects);
}

void RoboHandSegmentVisuals::PlayRotate() {
    PlayIfAny(m_onRotateEffects);
}

}  // namespace Tandwick
