/*
 * Each frame, after the ordinary updates, measures the visible targets on the screen and lays the
 * hole around them. The message is then placed over the hole within the screen's edges, and its
 * tail is turned towards the hole. The order matters, as each step reads the place set by the one
 * before.
 */
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarTutorialFrame.h"

#include "Engine/Core/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarTutorialFrame);

namespace {

/// The smallest rectangle of the screen around every target on show; none when none is.
std::optional<Rect> ShownArea(const std::vector<Ref<SceneObject>>& targets) {
    std::optional<Rect> area;
    for (const Ref<SceneObject>& target : targets) {
        if (!target || !target->IsActiveInHierarchy()) {
            continue;
        }
        const Rect rect = ScreenRectOf(*target);
        area = area ? area->Including(rect.min).Including(rect.max) : rect;
    }
    return area;
}

}  // namespace

void CalendarTutorialFrame::OnLateUpdate() {
    const std::optional<Rect> area = ShownArea(m_targets);
    const Ref<SceneObject> parent = m_hole->Parent();
    // With no target on show, the hole stays where it was last.
    if (!area || !parent) {
        return;
    }
    const std::optional<Vec2> min = ScreenToLocal(*parent, area->min);
    const std::optional<Vec2> max = ScreenToLocal(*parent, area->max);
    if (!min || !max) {
        return;
    }
    RectTransform& hole = m_hole->RequireRect();
    // Both anchors in one point make the size delta the hole's full size, whatever its parent's
    // size.
    hole.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    hole.SetPivot(Vec2(0.5f));
    // The padding counts on both sides: a target 200 wide with a padding of 24 gives 248.
    hole.SetSizeDelta(glm::abs(*max - *min) + Vec2(2 * m_padding));
    const Vec2 middle = (*min + *max) * 0.5f;
    m_hole->SetLocalPosition(Vec3(middle, m_hole->LocalPosition().z));
    KeepMessageOnScreen();
}

void CalendarTutorialFrame::KeepMessageOnScreen() const {
    if (!m_message) {
        return;
    }
    const Ref<SceneObject> parent = m_message->Parent();
    const Rect bubble = ScreenRectOf(*m_message);
    const std::optional<Vec2> left = ScreenToLocal(*parent, Vec2(0, bubble.Center().y));
    const std::optional<Vec2> right = ScreenToLocal(*parent, Vec2(Screen::Size().x, bubble.Center().y));
    const std::optional<Vec2> bubbleLeft = ScreenToLocal(*parent, Vec2(bubble.min.x, bubble.Center().y));
    const std::optional<Vec2> bubbleRight = ScreenToLocal(*parent, Vec2(bubble.max.x, bubble.Center().y));
    if (!left || !right || !bubbleLeft || !bubbleRight) {
        return;
    }
    // The message first stands over the middle of the hole, then moves in from whichever edge it would cross.
    Vec3 position = m_message->LocalPosition();
    // Measured through the screen, so the message's own scale is included.
    const float halfWidth = std::abs(bubbleRight->x - bubbleLeft->x) * 0.5f;
    const float middle = m_hole->RequireRect().LocalRect().Center().x;  // in the hole's space
    // With edges at -500 and 500, a margin of 24 and a half width of 200, the centre may move
    // between -276 and 276. A message too wide for the screen leaves no such range and is centred.
    const float lowest = std::min(left->x, right->x) + m_screenMargin + halfWidth;
    const float highest = std::max(left->x, right->x) - m_screenMargin - halfWidth;
    position.x = lowest <= highest ? Clamp(middle, lowest, highest) : (lowest + highest) * 0.5f;
    m_message->SetLocalPosition(position);
    PointTailAt(m_hole->TransformPoint(Vec2(middle, 0)));
}

void CalendarTutorialFrame::PointTailAt(Vec3 world) const {
    if (!m_tail) {
        return;
    }
    const Ref<SceneObject> bubble = m_tail->Parent();
    // A bubble 400 wide with an inset of 70 lets the tail go 130 either way. One narrower than
    // twice the inset gives a negative reach, which the clamp below turns into 0, holding the tail
    // in the middle.
    const float reach = bubble->RequireRect().Size().x * 0.5f - m_tailInset;
    Vec3 tail = m_tail->LocalPosition();
    tail.x = Clamp(bubble->InverseTransformPoint(world).x, -std::max(reach, 0.0f), std::max(reach, 0.0f));
    m_tail->SetLocalPosition(tail);
}

}  // namespace Tandwick
