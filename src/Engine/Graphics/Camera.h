#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Tandwick {

class RenderTarget;

/// A half-line through the world.
struct Ray {
    Vec3 origin{0};
    /// Of length one.
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
    /// How far along it a plane is met; negative behind the origin, and nothing when it runs parallel.
    std::optional<float> DistanceToPlane(Vec3 point, Vec3 normal) const;
};

/// How a camera projects the world.
struct Lens {
    bool orthographic = true;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// The vertical angle of a perspective view, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
};

/// Looks along its object's z axis and draws what it sees, onto the screen or into a target.
class Camera final : public Component, public Lens {
public:
    /// Cameras are drawn in order of depth, the lowest first.
    float depth = 0;
    LayerMask cullingMask;
    /// Whether it fills its picture with the background first.
    bool clears = true;
    Color background = Color::Black();
    /// Whether Main may choose it.
    bool isMain = true;
    /// Where it draws instead of the screen.
    std::shared_ptr<RenderTarget> target;

    /// The first enabled main camera that draws onto the screen, if there is one.
    static Ref<Camera> Main();

    /// Draws into its target now, even when it is disabled.
    void Render() const;

    /// Of its target, or the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// The width and height, in world units, of what it sees at a distance in front of it.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 WorldToClip() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are in pixels from the bottom left,
    // and the z of both is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// These start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 WorldToView(Vec3 world) const;

    COMPONENT(Camera, Component,
              (orthographic, orthographicSize, fieldOfView, nearClip, farClip, depth, cullingMask, clears, background,
               isMain))
};

}  // namespace Tandwick
