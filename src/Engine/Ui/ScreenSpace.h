#pragma once

#include <optional>

#include "Engine/Core/Rect.h"

/// Between the screen's pixels and the space of an object, through whichever camera its canvas is seen with.
namespace Tandwick {

class SceneObject;

/// The point of the object's own plane that is under a screen point. None when the plane is seen edge on, is scaled
/// to nothing, or has no camera.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
Vec2 LocalToScreen(const SceneObject& object, Vec2 localPoint);

/// These two are about the object's anchored rectangle.
bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint);
Rect ScreenRectOf(const SceneObject& object);

}  // namespace Tandwick
