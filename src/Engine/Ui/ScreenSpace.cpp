/*
 * Converts between screen pixels and an object's own plane by reducing its whole transform to one
 * 3x3 projective map. LocalToPixels takes the overlay or the camera path, PlaneToScreen drops z,
 * and the public functions use that map forwards or inverted.
 */
#include "Engine/Ui/ScreenSpace.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"

namespace Tandwick {
namespace {

/// None when it would be seen through a camera and there is none.
std::optional<Mat4> LocalToPixels(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    if (canvas && canvas->IsOverlay()) {
        // World units of an overlay canvas serve as pixels, so no camera is involved.
        return object.LocalToWorld();
    }
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vec2 half = camera->PixelSize() * 0.5f;
    Mat4 clipToPixels(1);
    // Takes -1..1 to pixels once w is divided out: with a width of 800, -1 gives 0 and 1 gives
    // 800.
    clipToPixels[0].x = half.x;
    clipToPixels[1].y = half.y;
    clipToPixels[3] = Vec4(half, 0, 1);
    return clipToPixels * camera->WorldToClip() * object.LocalToWorld();
}

/// Leaving out z on both sides gives the projective map from the object's plane to the screen.
std::optional<glm::mat3> PlaneToScreen(const SceneObject& object) {
    const std::optional<Mat4> matrix = LocalToPixels(object);
    if (!matrix) {
        return std::nullopt;
    }
    const auto column = [&](int index) { return Vec3((*matrix)[index].x, (*matrix)[index].y, (*matrix)[index].w); };
    return glm::mat3(column(0), column(1), column(3));
}

}  // namespace

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    const std::optional<glm::mat3> toScreen = PlaneToScreen(object);
    // Besides 0 this turns away subnormal, infinite and NaN determinants, whose inverse would be
    // useless.
    if (!toScreen || !std::isnormal(glm::determinant(*toScreen))) {
        return std::nullopt;
    }
    const Vec3 point = glm::inverse(*toScreen) * Vec3(screenPoint, 1);
    // The inverse yields (x, y, 1) divided by the point's w, so a z that is not positive belongs
    // to a point behind the camera.
    return point.z > 0 ? std::optional(Vec2(point) / point.z) : std::nullopt;
}

Vec2 LocalToScreen(const SceneObject& object, Vec2 localPoint) {
    // Without a camera the zero matrix makes z 0, which gives (0, 0).
    const Vec3 point = PlaneToScreen(object).value_or(glm::mat3(0)) * Vec3(localPoint, 1);
    return point.z == 0 ? Vec2(0) : Vec2(point) / point.z;
}

bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint) {
    const std::optional<Vec2> point = ScreenToLocal(object, screenPoint);
    return point && object.FindRect() && object.FindRect()->LocalRect().Contains(*point);
}

Rect ScreenRectOf(const SceneObject& object) {
    const Rect local = object.FindRect() ? object.FindRect()->LocalRect() : Rect{};
    const auto corner = [&](float x, float y) { return LocalToScreen(object, local.PointAt({x, y})); };
    // Rotation or perspective can make any corner the outermost, so all four are included.
    return Rect::FromCorner(corner(0, 0), {}).Including(corner(0, 1)).Including(corner(1, 0)).Including(corner(1, 1));
}

}  // namespace Tandwick
