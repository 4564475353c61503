/*
 * Poses the parts of pictures whose shape depends on the element: wheel handles, rail bouncers,
 * robo hand segments and record handles. The pictures of a miniature are siblings, so what a level
 * element gets from its parents has to be summed up here, as the robo hand functions do by walking
 * back to the root segment. Parts inside a picture turn with it, so its own angle is taken off
 * theirs; the picture therefore has to be turned and scaled before these methods run.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/JointedPreviews.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Image.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GeneratedLevelPreview.h"

namespace Tandwick {

REGISTER_COMPONENT(RopeWheelPreview);
REGISTER_COMPONENT(SliderWithBouncerPreview);
REGISTER_COMPONENT(RoboHandPreview);
REGISTER_COMPONENT(RotatingRecordPreview);

namespace {

// A segment's angle is relative to the one before: a root at 30 with a child at 45 gives the child
// 75.
float AngleInLevel(const RoboHandSegment& segment) {
    return segment.angle() + (segment.previousSegment() ? AngleInLevel(*segment.previousSegment()) : 0.0f);
}

// Compares addresses, so the segment must be the very object that its predecessor lists. A root is
// no branch.
bool IsFirstBranch(const RoboHandSegment& segment) {
    const Ref<RoboHandSegment> previous = segment.previousSegment();
    return previous && &*previous->nextSegments().front() == &segment;
}

// If a root leads to A and B, in that order, and A leads to C, then A counts 1, C counts 2 and B
// counts 0.
int FirstBranchesUpTo(const RoboHandSegment& segment) {
    return segment.previousSegment() ? IsFirstBranch(segment) + FirstBranchesUpTo(*segment.previousSegment()) : 0;
}

}  // namespace

void RopeWheelPreview::UpdateHandleRotation(float angle) {
    // For a wheel at 30 and a handle at 75 the local angle is 45.
    m_handle->SetLocalAngle(angle - Object().LocalAngle());
}

void SliderWithBouncerPreview::UpdatePreview(float size, float sliderOffset, float sliderRotation, bool isWide) {
    m_rect->SetWidth(size);
    SelectBouncer(!isWide).SetActive(false);
    SceneObject& bouncer = SelectBouncer(isWide);
    bouncer.SetActive(true);
    // A rail of 200 with offset 0.25 puts the bouncer at x = 50; its height stays as the template
    // has it.
    bouncer.SetLocalPosition(Vec2(size * sliderOffset, bouncer.LocalPosition().y));
    bouncer.SetLocalAngle(sliderRotation - Object().LocalAngle());
}

Vec2 RoboHandPreview::StartOf(const RoboHandSegment& segment) {
    // Each earlier segment adds its length along its summed angle; only the root's stored position
    // is used.
    const Ref<RoboHandSegment> previous = segment.previousSegment();
    return previous ? StartOf(*previous) + Direction(AngleInLevel(*previous)) * previous->length()
                    : segment.Object().LocalPosition2D();
}

void RoboHandPreview::Init(const RoboHandSegment& segment) {
    Object().SetLocalAngle(AngleInLevel(segment));
    // Has to be set before the builder sorts its pictures by drawOrder.
    Object().Get<GameplayElementPreview>()->drawOrder = m_baseDrawOrder + FirstBranchesUpTo(segment);

    const bool isRoot = !segment.previousSegment();
    // Branches that start at the same point share one joint, which the first of them draws.
    const bool showsJoint = isRoot || IsFirstBranch(segment);
    m_base->SetActive(isRoot);
    m_joint->SetActive(showsJoint && !segment.rotatable());
    m_button->SetActive(showsJoint && segment.rotatable());

    const float length = segment.length() * m_lengthCoefficient;
    m_palm->Object().SetActive(segment.nextSegments().empty());
    m_palm->SetAnchoredPosition({length, m_palm->AnchoredPosition().y});
    m_tiles->SetWidth(length);
}

void RotatingRecordPreview::UpdateVisual(const RotatingRecordPreviewData& data) {
    for (size_t i = 0; i < m_touchZones.size(); ++i) {
        // Handles without a touch zone are hidden; zones beyond the last handle are not drawn.
        m_touchZones[i]->SetActive(i < data.touchZones.size());
        if (i < data.touchZones.size()) {
            PlaceHandle(*m_touchZones[i], *data.touchZones[i]);
        }
    }
    m_image->sprite = data.sprite;
}

void RotatingRecordPreview::PlaceHandle(SceneObject& handle, const SceneObject& touchZone) const {
    RectTransform& rect = handle.RequireRect();
    const Vec2 place = touchZone.LocalPosition2D();
    const Vec2 inwards = -Vec2(Sign(place.x), Sign(place.y)) * m_touchZoneOffsetFactor;
    // On a circle 200 wide, a zone at x = 1 with a handle 40 wide and factor 0.65 lands at 100 -
    // 26 = 74.
    rect.SetAnchoredPosition(m_circleRect->Size() * 0.5f * place + rect.Size() * inwards);
    handle.SetLocalAngle(touchZone.LocalAngle());
    // Undoes the record's scale: at scale 2 a handle gets 3 / 2 = 1.5. The record's scale must not
    // be zero.
    handle.SetLocalScale(m_touchZoneLossyScale / Vec2(Object().LocalScale()));
}

}  // namespace Tandwick
