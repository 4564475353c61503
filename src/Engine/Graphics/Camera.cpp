/*
 * Converts points between world, viewport and screen space, builds the clip matrix and finds the
 * camera that draws onto the screen. The conversions rest on two steps: turning a world point into
 * the camera's own frame, and measuring the visible rectangle at a depth. The screen versions
 * scale the viewport ones by the pixel size. Enabling and disabling a camera keep it in the shared
 * set that Main searches.
 */
#include "Engine/Graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/EnabledSet.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/RenderTarget.h"

namespace Tandwick {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

REGISTER_COMPONENT(Camera);

// The normal may have any length, since it scales both dot products and the tolerance alike. From
// the origin along (0, 0, 1), a plane through (0, 0, 5) with normal (0, 0, 2) gives 10 / 2 = 5. A
// zero normal gives nothing.
std::optional<float> Ray::DistanceToPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) <= kTiny * glm::length(normal)) {
        return std::nullopt;
    }
    return glm::dot(point - origin, normal) / approach;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : EnabledSet<Camera>::All()) {
        if (camera->isMain && !camera->target) {
            return camera;
        }
    }
    return {};
}

void Camera::Render() const {
    Graphics::RenderToTarget(*this);
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // At 60 degrees and a distance of 10, half the height is 10 * tan(30°), about 5.77. An
    // orthographic view ignores the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad);
    return 2 * halfHeight * Vec2(Aspect(), 1);
}

Mat4 Camera::WorldToClip() const {
    // The inverse of the object's placement: the translation applies to a point first, then the
    // rotation. The object's scale plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
    const Vec2 half = ViewSizeAt(nearClip) / 2.0f;
    return (orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                         : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip)) *
           view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 view = WorldToView(world);
    // A perspective view has no size at depth 0, so a tiny depth avoids dividing by zero. Behind
    // the camera the size is negative and mirrors the point, so callers must look at z too.
    return {Vec2(view) / ViewSizeAt(view.z == 0 ? kTiny : view.z) + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 view((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * view;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // The sideways offset for one unit of depth. Orthographic rays have none, and so run parallel.
    const Vec2 slope = orthographic ? Vec2(0) : (viewport - 0.5f) * ViewSizeAt(1);
    return {ViewportToWorldPoint({viewport, nearClip}), Object().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / PixelSize());
}

void Camera::OnEnable() {
    EnabledSet<Camera>::Add(*this);
}

void Camera::OnDisable() {
    EnabledSet<Camera>::Remove(*this);
}

Vec3 Camera::WorldToView(Vec3 world) const {
    return glm::inverse(Object().Rotation()) * (world - Object().Position());
}

}  // namespace Tandwick
