#pragma once

#include <cstddef>
#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Graphics/Bitmap.h"

namespace Tandwick {

class Camera;
class Window;

/// Draws the open scenes. Nothing touches the graphics device until one of the drawing functions is called; when no
/// window is open by then, they use one off screen, or throw NoGraphicsError.
namespace Graphics {

struct Settings {
    /// The screen is drawn at this multiple of its size, and scaled to fit.
    float renderScale = 1;
    /// Samples for each pixel. Zero means 4 on a graphics card and 1 on a software renderer.
    int multisamples = 0;
    bool verticalSync = true;
    /// Beyond this many bytes, baked textures that are not on the screen leave the device.
    std::size_t textureBudget = 64 << 20;
    /// The screen on which baked art shows all of its pixels. On a screen under half as large each way, the largest
    /// mipmap level of baked textures stays on the disk, and so on, as it would never be sampled. Unset, all are used.
    std::optional<Vec2> fullDetailScreen;
};

/// What the last screen took.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    /// On the device once the frame was drawn, and the most at any moment while it was.
    std::size_t textureBytes = 0;
    std::size_t peakTextureBytes = 0;
};

Settings& GetSettings();
const Statistics& LastFrame();

/// Draws the cameras and then the overlays, and shows them in the window.
void Render(Window& window);
/// Draws the same, and returns it at the screen's size.
Bitmap Capture();
/// Builds what Render would draw on the screen, without a device, and counts it: for measuring a frame's own work.
/// Cameras with targets are left out, as they draw only when asked.
Statistics BuildScreen();
/// Throws unless the camera has a target.
void RenderToTarget(const Camera& camera);

}  // namespace Graphics

}  // namespace Tandwick
