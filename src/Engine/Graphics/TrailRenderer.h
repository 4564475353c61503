#pragma once

#include <deque>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Stroke.h"

namespace Tandwick {

/// Draws the way its object came, as a stroke from the object to the tail.
class TrailRenderer final : public Renderer, public Stroke {
public:
    /// How long a point of the trail lasts, in seconds.
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    /// Switching it off lets the trail run out; switching it on again starts another.
    bool emitting = true;
    /// The trail lies in this object's space and moves with it. Without one it lies in the world.
    Ref<SceneObject> space;
    Material material;

    void Clear() { m_trails.clear(); }

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnPrepareDraw() override;
    void OnDisable() override { Clear(); }
    int UpdateOrder() const override { return kAfterMovement; }

    void Extend();
    void Expire(std::deque<Point>& trail) const;

    /// Each has its newest point first. Only the last can be growing.
    std::vector<std::deque<Point>> m_trails;
    bool m_isGrowing = false;
    Mesh m_mesh;

    COMPONENT(TrailRenderer, Renderer,
              (time, minVertexDistance, emitting, space, width, widthCurve, color, textureMode, roundCaps, material),
              (Clear))
};

}  // namespace Tandwick
