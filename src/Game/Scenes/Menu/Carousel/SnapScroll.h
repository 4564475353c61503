#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Tandwick {

class RectTransform;
class ScrollView;

/// On each card of a SnapScroll, to hear where it stands.
class SnapScrollPanel final : public Component {
public:
    BoundEvent<bool> onFocused;
    /// From 0, in the centre, to 1, a whole place away or more.
    BoundEvent<float> onDistanceToCenterChanged;

    COMPONENT(SnapScrollPanel, Component, (onFocused, onDistanceToCenterChanged))
};

/// A row of cards in a scroll view, which comes to rest with one of them in the centre.
/// It sits on the scroll view's object. Speeds are in canvas units a second.
class SnapScroll final : public Component, public IPointerHandler, public IDragHandler, public IScrollHandler {
public:
    /// For GoToPanel: as fast as it takes to arrive in the snap time.
    static constexpr float kUsualSpeed = -1.0f;

    int panelsCount() const { return static_cast<int>(m_panels.size()); }
    ScrollView& scrollRect() const;
    /// Zero while the cards stand still.
    float snappingSpeed() const { return Approximately(m_velocity, 0.0f) ? 0.0f : m_snappingSpeed; }
    /// How fast the cards are really moving, to the right.
    float velocity() const { return m_velocity; }
    bool IsStayingStill() const;

    void AddPanel(SceneObject& panel, bool layout);
    void DoLayout();
    /// Destroys the last panel; one in the centre hands the centre to the panel before it.
    void RemoveLastPanel();

    void JumpToElement(int index, bool focus);
    /// Does nothing outside the row.
    void GoToPanel(int index, float speed = kUsualSpeed, bool focus = true);

    /// -1 from the start of a drag until the row has chosen where to stop.
    int GetSelectedPanelId() const { return m_isPanelSelected ? m_selectedPanel : -1; }
    int GetNearestPanel() const;
    float GetDisplacementFromCenter(int index) const;

    bool AcceptsTaps() const override { return false; }
    void OnPointerDown(const PointerEvent&) override { m_isPressing = true; }
    void OnPointerUp(const PointerEvent&) override { m_isPressing = false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A turn of the wheel is one card.
    void OnScroll(const PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override { m_isPressing = m_isDragging = false; }

    void Cull();
    void SelectPanel();
    void SnapToPanel(bool immediately);
    void ReportDistances() const;
    void ReportDistance(int index, float distance) const;
    void ReportFocus(int index, bool focused) const;
    float ContentX() const;
    float ViewWidth() const;

    Ref<ScrollView> m_scrollRect;
    /// When off, a flick goes on to the next card.
    bool m_snapToNearest = false;
    float m_spacing = 0.0f;
    float m_snapTime = 0.5f;
    /// A glide goes on until it is this slow. Negative: it never does.
    float m_speedThresholdToSnap = 1000.0f;
    float m_minimumSwipeSpeed = 10.0f;

    std::vector<Ref<RectTransform>> m_panels;
    int m_selectedPanel = 0;
    bool m_isPanelSelected = false;
    bool m_isPressing = false;
    bool m_isDragging = false;
    float m_releaseSpeed = 0.0f;
    float m_velocity = 0.0f;
    float m_previousContentPosition = 0.0f;
    float m_snappingSpeed = 0.0f;
    float m_laidOutWidth = 0.0f;
    double m_nextWheelTime = 0.0;
    float m_lastWheelPush = 0.0f;

    COMPONENT(SnapScroll, Component,
              (m_scrollRect, m_snapToNearest, m_spacing, m_snapTime, m_speedThresholdToSnap, m_minimumSwipeSpeed))
};

}  // namespace Tandwick
