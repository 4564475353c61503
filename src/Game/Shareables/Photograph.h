#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Engine/Core/Rect.h"

namespace Tandwick {

class Camera;
class RenderTarget;

/// Pictures of a part of the world, taken with a spare orthographic camera.
namespace Photograph {

/// Moves the camera in front of `center` and draws once. The size is in pixels.
std::shared_ptr<RenderTarget> Take(Camera& camera, Vec2 center, float worldHeight, int width, int height);

/// Where exported pictures go: the folder for temporary files, inside the data folder.
std::filesystem::path PathOf(std::string_view fileName);
/// Writes an area as a PNG so many pixels wide. An empty area writes nothing.
void Export(Camera& camera, const Rect& worldArea, int width, std::string_view fileName);

}  // namespace Photograph

}  // namespace Tandwick
