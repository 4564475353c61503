#include "Game/Shareables/Photograph.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderTarget.h"

namespace Tandwick {

std::shared_ptr<RenderTarget> Photograph::Take(Camera& camera, Vec2 center, float worldHeight, int width, int height) {
    camera.Object().SetPosition({center, camera.Object().Position().z});
    camera.orthographicSize = worldHeight / 2;
    camera.target = std::make_shared<RenderTarget>(std::max(width, 1), std::max(height, 1));
    camera.Render();
    return std::exchange(camera.target, nullptr);
}

std::filesystem::path Photograph::PathOf(std::string_view fileName) {
    return Application::DataFolder() / "cache" / fileName;
}

void Photograph::Export(Camera& camera, const Rect& worldArea, int width, std::string_view fileName) {
    if (worldArea.IsEmpty()) {
        return;
    }
    const int height = static_cast<int>(worldArea.Height() * static_cast<float>(width) / worldArea.Width());
    const std::filesystem::path file = PathOf(fileName);
    std::filesystem::create_directories(file.parent_path());
    Take(camera, worldArea.Center(), worldArea.Height(), width, height)->ReadPixels().SavePng(file);
}

}  // namespace Tandwick
