#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"

namespace Tandwick {

/// The area around a body in which a touch counts. Without a target it holds nothing.
class TouchZoneBase : public Component {
public:
    Ref<MaterialPointAttached> target;

    void Initialize(Ref<MaterialPointAttached> body) { target = body; }
    /// In level space.
    virtual bool IsPointInside(Vec2 position) const = 0;

    COMPONENT(TouchZoneBase, Component, (target))
};

/// A disc around the target's point.
class TouchZoneCircle final : public TouchZoneBase {
public:
    bool IsPointInside(Vec2 position) const override;

private:
    float m_touchDistance = 1.0f;

    COMPONENT(TouchZoneCircle, TouchZoneBase, (m_touchDistance))
};

/// A rectangle near the target's point, turned as the zone's own object is.
class TouchZoneRectangle final : public TouchZoneBase {
public:
    bool IsPointInside(Vec2 position) const override;

private:
    /// From the point to the rectangle's centre. It is not turned.
    Vec2 m_offset{};
    Vec2 m_size{};

    COMPONENT(TouchZoneRectangle, TouchZoneBase, (m_offset, m_size))
};

}  // namespace Tandwick
