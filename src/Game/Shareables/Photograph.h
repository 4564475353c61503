#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "Engine/Core/Rect.h"
#include "Engine/Scene/SceneObject.h"

namespace Tandwick {

class Camera;
class RenderTarget;

/// Pictures of a part of the world, taken with a spare orthographic camera.
namespace Photograph {

/// Keeps objects out of the pictures that are taken while it exists. They are shrunk to nothing, which their
/// components do not notice as they would being switched off.
class LeftOut {
public:
    LeftOut() = default;
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;
    ~LeftOut();

    void Add(SceneObject& object);

private:
    std::map<Ref<SceneObject>, Vec3> m_scales;
};

/// Moves the camera in front of `center` and draws once. The size is in pixels.
std::shared_ptr<RenderTarget> Take(Camera& camera, Vec2 center, float worldHeight, int width, int height);

/// Where exported pictures go: the folder for temporary files, inside the data folder.
std::filesystem::path PathOf(std::string_view fileName);
/// Writes what a canvas shows in a rectangle of one of its objects as a PNG, so many pixels wide. An empty rectangle
/// writes nothing, and a failure is logged.
void Export(Camera& camera, const SceneObject& object, const Rect& localArea, int width, std::string_view fileName);

}  // namespace Photograph

}  // namespace Tandwick
