#pragma once

#include <array>

#include "Engine/Core/Rect.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Gives an object a rectangle that is anchored in its parent's. Anchors and pivot are fractions, from the bottom
/// left. The object's origin is the pivot. Its size is the span between the anchors plus the size delta.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMin(Vec2 anchor) { Set(m_anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Set(m_anchorMax, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { Set(m_pivot, pivot); }

    Vec2 AnchoredPosition() const { return Object().Offset(); }
    void SetAnchoredPosition(Vec2 position);

    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Set(m_sizeDelta, delta); }

    Vec2 Size() const { return AnchorSpan() + m_sizeDelta; }
    /// Sets the size delta that gives this size with the present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, m_sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({m_sizeDelta.x, height - AnchorSpan().y}); }

    /// The bottom-left and top-right corners, measured from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent.
    void Stretch();

    /// In the object's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Where the anchored position is measured from, in the parent's space.
    Vec2 AnchorPoint() const;

    /// Reads the "rect" of an object in data, which docs/architecture.md describes.
    void ReadShorthand(const JsonReader& json);

private:
    friend class SceneObject;

    void OnFieldsChanged() override { Invalidate(); }

    void Set(Vec2& field, Vec2 value);
    void Invalidate();
    const RectTransform* ParentRect() const;
    Vec2 AnchorSpan() const;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{100.0f};

    COMPONENT(RectTransform, Component, (m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta))
};

}  // namespace Tandwick
