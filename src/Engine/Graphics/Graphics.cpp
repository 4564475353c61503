#include "Engine/Graphics/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Device/Device.h"
#include "Engine/Graphics/EnabledSet.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/RenderQueue.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Window.h"

namespace Tandwick::Graphics {
namespace {

constexpr int kHardwareSamples = 4;
/// Overlays have no perspective; this only has to hold whatever is turned out of their plane.
constexpr float kOverlayDepth = 10000;
/// Shaders' time starts over after this many seconds, before a float gets too coarse for it.
constexpr double kTimeWrap = 3600;

struct State final : System {
    Settings settings;
    Statistics statistics;
    std::optional<RenderTarget> screen;
    std::optional<bool> appliedVerticalSync;
};

State& GetState() {
    return Runtime::Get<State>();
}

int SamplesFor(const Device& device) {
    const int wanted = GetSettings().multisamples;
    return wanted > 0 ? wanted : (device.IsSoftware() ? 1 : kHardwareSamples);
}

/// What a camera sees, or without one the overlays, for a target of that many pixels.
DrawList BuildView(const Camera* camera, Vec2 targetSize) {
    const Vec2 screen = Screen::Size();
    DrawList list(
        camera ? camera->WorldToClip() : glm::orthoLH_NO(0.0f, screen.x, 0.0f, screen.y, -kOverlayDepth, kOverlayDepth),
        targetSize);
    RenderQueue::ForView(camera).Submit(list);
    return list;
}

void Count(const DrawList& list, Statistics& statistics) {
    for (const DrawList::Batch& batch : list.Batches()) {
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(batch.indices.size() / 3);
    }
}

std::vector<Ref<Camera>> CamerasInOrder() {
    std::vector<Ref<Camera>> cameras = EnabledSet<Camera>::All();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void DrawView(Device& device, const Camera* camera, const Texture& target) {
    const DrawList list = BuildView(camera, Vec2(target.Width(), target.Height()));
    if (camera && camera->clears) {
        // The screen has nothing behind it to show through.
        device.Clear(camera->target ? camera->background : camera->background.WithAlpha(1));
    }
    device.Draw(list, camera ? Light::Gather() : Lighting{}, static_cast<float>(std::fmod(Time::Now(), kTimeWrap)));
    Count(list, GetState().statistics);
}

const RenderTarget& DrawScreen(Device& device, float scale) {
    State& state = GetState();
    state.statistics = {};
    const std::vector<Ref<Camera>> cameras = CamerasInOrder();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->target) {
            RenderToTarget(*camera);
        }
    }

    const Vec2i size = glm::max(glm::round(Screen::Size() * scale), 1.0f);
    if (!state.screen || size != Vec2i(state.screen->Width(), state.screen->Height())) {
        state.screen.emplace(size.x, size.y);
    }
    device.Begin(*state.screen, SamplesFor(device));
    device.Clear(Color::Black());
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) {
            DrawView(device, camera.Get(), *state.screen);
        }
    }
    DrawView(device, nullptr, *state.screen);
    device.End();

    device.Textures().EndFrame(state.settings.textureBudget);
    state.statistics.textureBytes = device.Textures().ResidentBytes();
    return *state.screen;
}

}  // namespace

Settings& GetSettings() {
    return GetState().settings;
}

const Statistics& LastFrame() {
    return GetState().statistics;
}

void Render(Window& window) {
    State& state = GetState();
    if (std::exchange(state.appliedVerticalSync, state.settings.verticalSync) != state.settings.verticalSync) {
        window.SetVerticalSync(state.settings.verticalSync);
    }
    Device& device = window.GetDevice();
    device.CopyToWindow(DrawScreen(device, state.settings.renderScale), window.PixelSize());
    window.Present();
}

Statistics BuildScreen() {
    Statistics statistics;
    const Vec2 size = glm::max(glm::round(Screen::Size()), 1.0f);
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        if (!camera->target) {
            Count(BuildView(camera.Get(), size), statistics);
        }
    }
    Count(BuildView(nullptr, size), statistics);
    return statistics;
}

Bitmap Capture() {
    return DrawScreen(Window::Current().GetDevice(), 1).ReadPixels();
}

void RenderToTarget(const Camera& camera) {
    if (!camera.target) {
        throw std::logic_error(fmt::format("The camera {} has no target to draw into", camera.Object().Path()));
    }
    Device& device = Window::Current().GetDevice();
    // Without screens to end frames, as in a driver that takes no screenshots, nothing else frees dead targets.
    device.Textures().DropOrphans();
    device.Begin(*camera.target, camera.clears ? SamplesFor(device) : 1);
    DrawView(device, &camera, *camera.target);
    device.End();
}

}  // namespace Tandwick::Graphics
