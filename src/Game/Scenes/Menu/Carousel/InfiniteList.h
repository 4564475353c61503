#pragma once

#include <deque>

#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Tandwick {

/// The motion of a carousel of pages: a position, in pages, that a finger drags, that glides on, springs back at the
/// ends and settles on a whole page. A swipe pages once, however quick; only a fast fling across most of the page goes
/// further. It shows nothing itself.
class InfiniteList final : public Component, public IDragHandler, public IScrollHandler {
public:
    bool autoSnap = true;
    /// Keeps gliding after a release.
    bool inertia = true;
    /// It came to rest on another page.
    Signal<int> onSelectedIndexChanged;

    /// Throws std::out_of_range unless the start is one of the pages.
    void Initialize(int elementsCount, int startElementIndex);
    /// Glides to the page, or to the end that is nearest to it.
    void SnapTo(int index);
    void SetPosition(float position);
    void SelectIndex(int index);

    int itemsCount() const { return m_itemsCount; }
    int selectedIndex() const { return m_selectedIndex; }
    float position() const { return m_position; }
    /// Pages a second.
    float velocity() const { return m_velocity; }
    bool IsResting() const { return !m_isDragging && !m_isSnapping && m_velocity == 0.0f; }
    /// Pages this near to the position need a view.
    int visibleItemsRadius() const { return m_visibleItemsRadius; }
    Ref<RectTransform> viewRect() const { return m_viewRect; }

    float ArrayPositionToViewPosition(int index) const { return (index - m_position) * m_itemSize; }
    /// Where a glide ends, and the velocity that makes it end at a given place.
    float GetStopPosition(float start, float initialVelocity) const;
    float CalculateStartVelocity(float startPosition, float stopPosition) const;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A turn of the wheel is one page.
    void OnScroll(const PointerEvent& event) override;

private:
    /// Where the finger was across the view, in pages, at a moment of unscaled time.
    struct FingerSample {
        double time;
        float page;
    };

    void OnUpdate() override;
    void RememberFinger(const PointerEvent& event);
    /// Pages a second, from the finger's latest stretch of movement rather than from frames, which may be few.
    float FlickVelocity() const;
    int PageToSettleOn(float velocity) const;
    void TrackVelocity(float seconds);
    void AnimatePosition(float seconds);
    void AdvanceSnap();
    void SelectPageAtRest();

    /// A drag across its width is one page.
    Ref<RectTransform> m_viewRect;
    int m_visibleItemsRadius = 1;
    /// From one page to the next, in the view's units.
    float m_itemSize = 200.0f;
    /// The seconds that the spring at the ends takes.
    float m_elasticity = 0.1f;
    /// The share of the speed that is left after a second.
    float m_decelerationRate = 0.4f;
    bool m_snapToNearest = true;
    float m_snapTime = 0.5f;
    float m_velocityThresholdToSnap = 0.5f;

    int m_itemsCount = 0;
    int m_selectedIndex = 0;
    bool m_running = false;
    bool m_isDragging = false;
    bool m_isSnapping = false;
    float m_position = 0.0f;
    float m_prevPosition = 0.0f;
    float m_snapTargetPosition = 0.0f;
    float m_velocity = 0.0f;
    float m_dragStartPosition = 0.0f;
    Vec2 m_dragStartLocalPointerPosition{0};
    /// The page it was on or bound for when the finger came down, which a swipe moves on from.
    int m_headingPage = 0;
    std::deque<FingerSample> m_finger;
    double m_nextWheelTime = 0.0;

    COMPONENT(InfiniteList, Component,
              (inertia, m_viewRect, m_visibleItemsRadius, m_itemSize, m_elasticity, m_decelerationRate, m_snapToNearest,
               m_snapTime, m_velocityThresholdToSnap))
};

}  // namespace Tandwick
