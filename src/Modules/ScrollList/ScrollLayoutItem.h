#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class CanvasGroup;

/// An item of a scroll-rect layouter, which tells it how it stands in the list.
class ScrollLayoutItem final : public Component {
public:
    BoundEvent<> OnShow;
    BoundEvent<> OnHide;
    BoundEvent<bool> OnFocus;
    /// 0 in the middle of the viewport; 1 at its left or bottom edge, and -1 at the opposite one.
    BoundEvent<float> OnUpdateDistanceToCenter;

    /// With its scale.
    Vec2 GetSize() const;
    /// Of its top-left corner.
    Vec2 GetPosition() const;
    void SetPosition(Vec2 position);

    /// A hidden item is only transparent: it stays active and keeps its place.
    void Show();
    void Hide();
    bool IsVisible() const { return m_isVisible; }

    void SetFocus(bool value);
    bool IsFocus() const { return m_isFocus; }
    void UpdateDistanceToCenter(float value) { OnUpdateDistanceToCenter.Emit(value); }

private:
    CanvasGroup& Group() const;

    float m_shownAlpha = 1;
    bool m_isVisible = true;
    bool m_isFocus = false;

    COMPONENT(ScrollLayoutItem, Component, (OnShow, OnHide, OnFocus, OnUpdateDistanceToCenter))
};

}  // namespace Tandwick
