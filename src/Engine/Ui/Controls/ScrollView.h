#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Tandwick {

/// What happens at the ends of the content.
BOOST_DEFINE_ENUM_CLASS(ScrollLimit, Elastic, Clamped, Unrestricted)

/// Moves its content behind a viewport, by finger or wheel. Content smaller than the viewport rests by its pivot.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    /// A child of the viewport.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    ScrollLimit limit = ScrollLimit::Elastic;
    /// About how long it takes to spring back, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of a glide's speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Of the content, in units a second.
    Vec2 velocity{0};
    /// Carries the normalised position. Emitted late in a frame in which the content moved or either size changed.
    BoundEvent<Vec2> onValueChanged;

    RectTransform& Viewport() const { return content->Object().Parent()->RequireRect(); }
    bool IsDragging() const { return m_drag.has_value(); }
    void StopMovement() { velocity = Vec2(0); }

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right. Setting it lays the content out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Validate() const override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;
    /// Before the components that read it late in the frame.
    int UpdateOrder() const override { return -10; }

private:
    struct Drag {
        int pointerId;
        Vec2 startPoint;
        Vec2 startPosition;
    };

    /// The anchored positions that the content may rest at.
    Rect Travel() const;
    /// 1 on the axes that scroll, 0 on the others.
    Vec2 FreeAxes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// How far a position lies beyond the travel.
    Vec2 Overshoot(Vec2 position) const;
    void SetNormalized(int axis, float position);

    void Glide(float seconds);
    void ReportChange();
    void PlaceThumb();

    /// Optional: a vertical indicator, anchored over the share of its parent that the viewport shows of the content.
    Ref<RectTransform> m_thumb;

    std::optional<Drag> m_drag;
    Vec2 m_lastPosition{0};
    Rect m_lastTravel;

    COMPONENT(ScrollView, Component,
              (content, horizontal, vertical, limit, elasticity, inertia, decelerationRate, m_thumb, onValueChanged),
              (StopMovement))
};

}  // namespace Tandwick
