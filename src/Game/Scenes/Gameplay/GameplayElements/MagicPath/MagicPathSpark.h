#pragma once

#include "Engine/Geometry/Spline.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class PathGeometry;
class SpriteRenderer;

/// A spark that is drawn in from a path's edge to its middle, over and over, each time somewhere else.
class MagicPathSpark final : public Component {
public:
    /// A curve over a random stretch, from one of the edges to the centre.
    static Spline CreateRails(const Spline& left, const Spline& right, const Spline& center);

    /// Starts it at a random point of its flight.
    void Scatter(const PathGeometry& path);
    /// `pathSpace` is the object in whose space the path lies.
    void UpdateVisuals(const PathGeometry& path, const SceneObject& pathSpace, float seconds);

private:
    void OnCreate() override;

    Ref<SpriteRenderer> m_spriteRenderer;
    /// A flight takes as long as the whole path would at this many units a second.
    float m_speed = 1.0f;
    float m_rotationSpeed = 50.0f;

    Spline m_rails;
    float m_t = 0.0f;

    COMPONENT(MagicPathSpark, Component, (m_spriteRenderer, m_speed, m_rotationSpeed))
};

}  // namespace Tandwick
