/*
 * Take aims the camera, renders once into a new target and hands that target to the caller. Export
 * builds on it: it turns a rectangle of a canvas object into a world area, borrows the canvas as a
 * world canvas, and saves the pixels. LeftOut works beside them by changing scales for as long as
 * it lives.
 */
#include "Game/Shareables/Photograph.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Ui/Canvas.h"

namespace Tandwick {

namespace {

constexpr float kCameraDistance = 10.0f;

}  // namespace

Photograph::LeftOut::~LeftOut() {
    for (const auto& [object, scale] : m_scales) {
        object->SetLocalScale(scale);
    }
}

void Photograph::LeftOut::Add(SceneObject& object) {
    // Adding an object twice keeps its first scale; the second time it is already zero.
    m_scales.try_emplace(object, object.LocalScale());
    object.SetLocalScale(0.0f);
}

std::shared_ptr<RenderTarget> Photograph::Take(Camera& camera, Vec2 center, float worldHeight, int width, int height) {
    camera.Object().SetPosition({center, camera.Object().Position().z});
    camera.orthographicSize = worldHeight / 2;
    // A very flat area can round down to a height of 0 in Export.
    camera.target = std::make_shared<RenderTarget>(std::max(width, 1), std::max(height, 1));
    camera.Render();
    return std::exchange(camera.target, nullptr);
}

std::filesystem::path Photograph::PathOf(std::string_view fileName) {
    return Application::DataFolder() / "cache" / fileName;
}

void Photograph::Export(Camera& camera, const SceneObject& object, const Rect& localArea, int width,
                        std::string_view fileName) {
    const Rect area{object.TransformPoint(localArea.min), object.TransformPoint(localArea.max)};
    if (area.IsEmpty()) {
        return;
    }
    // Keeps the proportions: an area of 8 by 6 at 400 pixels wide becomes 300 high.
    const int height = static_cast<int>(area.Height() * static_cast<float>(width) / area.Width());
    const std::filesystem::path file = PathOf(fileName);

    // As a world canvas it stays where it is, and other cameras than its own can see it.
    Canvas& canvas = *object.GetInParents<Canvas>();
    const CanvasMode mode = std::exchange(canvas.mode, CanvasMode::World);
    // Take keeps this depth and replaces only x and y.
    camera.Object().SetPosition(object.Position() - Vec3(0.0f, 0.0f, kCameraDistance));
    try {
        std::filesystem::create_directories(file.parent_path());
        Take(camera, area.Center(), area.Height(), width, height)->ReadPixels().SavePng(file);
    } catch (const std::exception& error) {
        Log::Warning("{} was not written: {}", fileName, error.what());
    }
    // Also reached after a caught exception, so the canvas gets its mode back.
    canvas.mode = mode;
}

}  // namespace Tandwick
