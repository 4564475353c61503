/*
 * Follows each finger from where it lands on the rectangle until it has moved far enough, then
 * emits one direction and forgets that finger. The start points are kept by finger id, so several
 * fingers can swipe at once.
 */
#include "Game/Scenes/Menu/Widgets/SwipeDetector.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(SwipeDetector);

namespace {

SwipeDetector::Direction DirectionOf(Vec2 movement) {
    using enum SwipeDetector::Direction;
    // A tie counts as vertical: (200, 200) gives Up, while (-300, 100) gives Left.
    if (std::abs(movement.x) > std::abs(movement.y)) {
        return movement.x < 0 ? Left : Right;
    }
    return movement.y < 0 ? Down : Up;
}

}  // namespace

void SwipeDetector::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (!touch.isScrollGesture) {
            Process(touch);
        }
        // Comes after Process, so that the touch that lifts can still complete a swipe.
        if (touch.IsOver()) {
            m_touches.erase(touch.fingerId);
        }
    }
}

void SwipeDetector::Process(const Touch& touch) {
    const RectTransform& area = m_selfTransform ? *m_selfTransform : UiRect();
    const std::optional<Vec2> point = ScreenToLocal(area.Object(), touch.position);
    if (point && touch.phase == TouchPhase::Began && area.LocalRect().Contains(*point)) {
        m_touches[touch.fingerId] = *point;
    }
    const auto start = m_touches.find(touch.fingerId);
    if (!point || start == m_touches.end() || (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Ended)) {
        return;
    }
    if (const Vec2 movement = *point - start->second; Length(movement) >= m_touchDistance) {
        // Forgotten before the signal goes out, as a handler that disables this component clears
        // the map and would leave the iterator dangling.
        m_touches.erase(start);
        onSwipeDetected.Emit(DirectionOf(movement));
    }
}

}  // namespace Tandwick
