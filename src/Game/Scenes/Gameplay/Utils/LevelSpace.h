#pragma once

#include "Engine/Scene/SceneObject.h"

/// Converts between an object of a level and level space. The camera moves and scales the level's root, so a detour
/// through the world would round differently from one play to the next. These use only the transforms under the root,
/// and so the simulation must use them in place of world positions, axes and scales. They work in templates too.
namespace Tandwick::LevelSpace {

/// From the object's own space to that of the LevelInfo above it, or of its topmost ancestor if there is none. Kept
/// until the object or an ancestor moves.
const Mat4& ToLevel(const SceneObject& object);

/// Where a point of the object's own space lies.
Vec2 PositionOf(const SceneObject& object, Vec2 localPoint = {});
void SetPosition(SceneObject& object, Vec2 position);

/// The object's unit axes.
Vec2 RightOf(const SceneObject& object);
Vec2 UpOf(const SceneObject& object);

struct Axes {
    Vec2 right;
    Vec2 up;
};
/// Both, for the price of one.
Axes AxesOf(const SceneObject& object);

Vec2 ScaleOf(const SceneObject& object);

}  // namespace Tandwick::LevelSpace
