/*
 * Moves the content by drag, wheel or code, against a range of anchored positions that Travel
 * works out afresh from the current sizes. The pointer handlers set the position directly. Late in
 * the frame the velocity is either measured from a drag or spent by Glide, and then changes are
 * reported and the thumb is placed. Anchored and normalised positions run opposite ways: the
 * highest anchored position is 0 and the lowest is 1.
 */
#include "Engine/Ui/Controls/ScrollView.h"

#include "Engine/Ui/Layout/Layout.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(ScrollView);

namespace {

/// In units a second.
constexpr float kRestSpeed = 4;
/// An overshoot under this many units is closed at once.
constexpr float kRestDistance = 0.05f;
/// How fast the measured velocity follows the finger, per second.
constexpr float kVelocityResponse = 20;
/// The share of the finger's movement that the content follows just past an end.
constexpr float kRubberGive = 0.5f;
constexpr float kLeastThumbShare = 0.08f;

/// Gives ever less, and never more than the size of the view.
Vec2 RubberBand(Vec2 pull, Vec2 viewSize) {
    // For a pull of 200 in a view of 400, give is 100 and the result 100 / (1 + 100 / 400) = 80.
    // The floor of 1 keeps an empty view from dividing by zero.
    const Vec2 give = pull * kRubberGive;
    return give / (1.0f + glm::abs(give) / glm::max(viewSize, Vec2(1)));
}

}  // namespace

Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    // Content counts as at least as large as the view, so the range never turns inside out;
    // smaller content gets a single resting position.
    const Vec2 size = glm::max(content->Size() * Vec2(content->Object().LocalScale()), view.Size());
    // For a view from 0 to 400, content 1000 high, a pivot of 1 and an anchor point of 400, the
    // highest is 0 + 1000 - 400 = 600 and the lowest 600 - 600 = 0.
    const Vec2 highest = view.min + size * content->Pivot() - content->AnchorPoint();
    return {highest - (size - view.Size()), highest};
}

// Signed, so that subtracting it from the position gives the nearest allowed one. It is 0 on axes
// that do not scroll.
Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect travel = Travel();
    return limit == ScrollLimit::Unrestricted ? Vec2(0)
                                              : (position - glm::clamp(position, travel.min, travel.max)) * FreeAxes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 moved = travel.max - content->AnchoredPosition();
    // An axis without travel reads 0, which also avoids dividing by zero.
    const auto along = [&](int axis) { return travel.Size()[axis] > 0 ? moved[axis] / travel.Size()[axis] : 0; };
    return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollView::SetNormalized(int axis, float position) {
    // Travel depends on the content's size, so the layout has to be up to date before it is read.
    Layout::Rebuild(content->Object());
    const Rect travel = Travel();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = LerpUnclamped(travel.max[axis], travel.min[axis], position);
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (const std::optional<Vec2> point = ScreenToLocal(Viewport().Object(), event.position)) {
        m_drag = {event.pointerId, *point, content->AnchoredPosition()};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(Viewport().Object(), event.position);
    if (!point || !m_drag || m_drag->pointerId != event.pointerId) {
        return;
    }
    // Worked out from where the drag began, not from the last position, so the rubber band's
    // damping does not build up from event to event.
    const Vec2 wanted = m_drag->startPosition + (*point - m_drag->startPoint) * FreeAxes();
    const Vec2 overshoot = Overshoot(wanted);
    const Vec2 stretch = limit == ScrollLimit::Elastic ? RubberBand(overshoot, Viewport().Size()) : Vec2(0);
    // The nearest end plus the stretch: with an end at 600 and a view of 400, a wanted 800 gives
    // 600 + 80 = 680.
    content->SetAnchoredPosition(wanted - overshoot + stretch);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_drag && m_drag->pointerId == event.pointerId) {
        m_drag.reset();
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    const std::optional<Vec2> from = ScreenToLocal(Viewport().Object(), event.position);
    // Converting both ends of the movement turns a screen distance into the viewport's units.
    const std::optional<Vec2> to = ScreenToLocal(Viewport().Object(), event.position + event.delta);
    if (!from || !to || IsDragging()) {
        return;
    }
    Vec2 step = *to - *from;
    // Most wheels only turn one way, so that way serves a row too.
    if (!vertical && std::abs(step.y) > std::abs(step.x)) {
        step.x = -step.y;
    }
    const Vec2 wanted = content->AnchoredPosition() + step * FreeAxes();
    // The wheel stops dead at the ends, even when the limit is Elastic.
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
    StopMovement();
}

void ScrollView::Validate() const {
    if (!content) {
        throw DataError("a ScrollView needs content");
    }
}

void ScrollView::OnDisable() {
    m_drag.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (const float seconds = Time::UnscaledDelta(); seconds > 0 && !IsDragging()) {
        Glide(seconds);
    } else if (seconds > 0 && inertia) {
        const Vec2 measured = (content->AnchoredPosition() - m_lastPosition) / seconds;
        // Smooths out uneven finger movement: a frame of 0.02 seconds goes 0.02 * 20 = 0.4 of the
        // way to the measured velocity.
        velocity = Lerp(velocity, measured, seconds * kVelocityResponse);
    }
    // Has to follow the measuring above, because it overwrites m_lastPosition.
    ReportChange();
    if (m_thumb) {
        PlaceThumb();
    }
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(position);
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (limit == ScrollLimit::Elastic && std::abs(overshoot[axis]) > kRestDistance) {
            // The target is the nearest end. SmoothDamp also updates the speed, so a glide that
            // runs past an end carries its momentum into the spring.
            position[axis] = SmoothDamp(position[axis], position[axis] - overshoot[axis], speed, elasticity, seconds);
            continue;
        }
        // The power makes the slowdown independent of the frame rate: two half seconds leave the
        // same share as one whole second.
        speed *= inertia ? std::pow(decelerationRate, seconds) * FreeAxes()[axis] : 0;
        if (std::abs(speed) < kRestSpeed || overshoot[axis] != 0) {
            speed = 0;
        }
        // Any overshoot that did not go to the spring is closed here in one step.
        position[axis] += speed * seconds - overshoot[axis];
    }
    // The glide itself may have crossed an end in this frame, so a clamped view is checked again.
    if (const Vec2 beyond = Overshoot(position); limit == ScrollLimit::Clamped && beyond != Vec2(0)) {
        position -= beyond;
        // Stops only the axes that hit an end: beyond (0, 5) multiplies the velocity by (1, 0).
        velocity *= Vec2(glm::equal(beyond, Vec2(0)));
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::ReportChange() {
    if (content->AnchoredPosition() != m_lastPosition || Travel() != m_lastTravel) {
        m_lastPosition = content->AnchoredPosition();
        m_lastTravel = Travel();
        onValueChanged.Emit(NormalizedPosition());
    }
}

void ScrollView::PlaceThumb() {
    const float travel = Travel().Height();
    m_thumb->Object().SetActive(travel > 1);
    // A view of 400 with a travel of 600 shows 400 / 1000 = 0.4 of the content. At position 0.5
    // the thumb then spans 0.3 to 0.7. The clamps below hold it inside its parent while the
    // content is stretched past an end.
    const float share = std::max(InverseLerp(0, Viewport().Size().y + travel, Viewport().Size().y), kLeastThumbShare);
    const float bottom = NormalizedPosition().y * (1 - share);
    m_thumb->SetAnchors({m_thumb->AnchorMin().x, Clamp01(bottom)}, {m_thumb->AnchorMax().x, Clamp01(bottom + share)});
}

}  // namespace Tandwick
