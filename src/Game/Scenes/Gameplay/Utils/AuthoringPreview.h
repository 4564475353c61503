#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/SceneObject.h"

/// Dotted lines that elements draw among themselves while levels are made, to show what play leaves unseen: where a
/// mover goes, how far a catcher reaches. In play nothing draws them.
namespace Tandwick {
class LineRenderer;
}

namespace Tandwick::AuthoringPreview {

/// Through the points, which are in the space of `parent`. It lies under the elements' pictures, unless it is raised.
LineRenderer& DrawDottedLine(SceneObject& parent, std::span<const Vec2> points);

/// Closed outlines, ending where they start.
std::vector<Vec2> BoxOutline(Vec2 center, Vec2 size, float angle);
std::vector<Vec2> CircleOutline(Vec2 center, float radius);

}  // namespace Tandwick::AuthoringPreview
