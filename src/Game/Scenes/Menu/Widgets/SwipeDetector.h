#pragma once

#include <map>

#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

struct Touch;

/// Reports the direction of a swipe that starts on its rectangle, once for each finger.
class SwipeDetector final : public Component {
public:
    enum class Direction { Left, Right, Up, Down };

    Signal<Direction> onSwipeDetected;

private:
    void OnUpdate() override;
    void OnDisable() override { m_touches.clear(); }

    void Process(const Touch& touch);

    /// Its own rectangle when empty.
    Ref<RectTransform> m_selfTransform;
    /// In the rectangle's units.
    float m_touchDistance = 300;

    /// Where each finger that has not swiped yet came down.
    std::map<int, Vec2> m_touches;

    COMPONENT(SwipeDetector, Component, (m_selfTransform, m_touchDistance))
};

}  // namespace Tandwick
