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
#include "Engine/Scene/SceneManager.h"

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
    /// Draw lists that are not in use, with the memory of the views they last held.
    std::vector<std::unique_ptr<DrawList>> spareLists;
    /// The cameras of the frame being drawn, and those that draw to the screen, kept so as not to allocate.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Camera>> screenCameras;
};

State& GetState() {
    return Runtime::Get<State>();
}

/// A draw list on loan for one view. Views may be built inside others, as when a renderer draws into a target.
class LentDrawList {
public:
    LentDrawList(const Mat4& worldToClip, Vec2 size) {
        std::vector<std::unique_ptr<DrawList>>& spares = GetState().spareLists;
        if (spares.empty()) {
            m_list = std::make_unique<DrawList>(worldToClip, size);
            return;
        }
        m_list = std::move(spares.back());
        spares.pop_back();
        m_list->Reset(worldToClip, size);
    }
    LentDrawList(const LentDrawList&) = delete;
    LentDrawList& operator=(const LentDrawList&) = delete;
    ~LentDrawList() {
        if (State* state = Runtime::Find<State>()) {
            state->spareLists.push_back(std::move(m_list));
        }
    }

    DrawList& operator*() const { return *m_list; }
    DrawList* operator->() const { return m_list.get(); }

private:
    std::unique_ptr<DrawList> m_list;
};

int SamplesFor(const Device& device) {
    const int wanted = GetSettings().multisamples;
    return wanted > 0 ? wanted : (device.IsSoftware() ? 1 : kHardwareSamples);
}

/// Fills the list with what a camera sees, or without one the overlays, for a target of that many pixels.
void BuildView(const Camera* camera, DrawList& list) {
    RenderQueue::ForView(camera).Submit(list);
}

Mat4 WorldToClip(const Camera* camera) {
    const Vec2 screen = Screen::Size();
    return camera ? camera->WorldToClip()
                  : glm::orthoLH_NO(0.0f, screen.x, 0.0f, screen.y, -kOverlayDepth, kOverlayDepth);
}

/// The mipmap levels of baked art that a picture of that many pixels is too small to show.
int LevelsTooLargeFor(Vec2 pixels) {
    const std::optional<Vec2>& fullDetail = GetSettings().fullDetailScreen;
    if (!fullDetail) {
        return 0;
    }
    const Vec2 shown = pixels / *fullDetail;
    return std::max(0, static_cast<int>(std::floor(-std::log2(std::min(shown.x, shown.y)))));
}

int LevelsTooLargeForScreen() {
    return LevelsTooLargeFor(Screen::Size() * GetSettings().renderScale);
}

void PrepareTextures(Device& device, int skippedLevels) {
    device.Textures().SetSkippedLevels(skippedLevels);
    device.Textures().SetBudget(GetSettings().textureBudget);
}

void Count(const DrawList& list, Statistics& statistics) {
    for (const DrawList::Batch& batch : list.Batches()) {
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(batch.indices.size() / 3);
    }
}

/// A runtime that draws every frame has its pictures ready; in one that does not, they are made now.
void CatchUpIfIdle() {
    if (!Runtime::Settings().drawsEveryFrame) {
        SceneManager::Get().PrepareDraw();
    }
}

/// By depth, and equals in the order they were enabled.
const std::vector<Ref<Camera>>& CamerasInOrder() {
    std::vector<Ref<Camera>>& cameras = GetState().cameras;
    cameras = EnabledSet<Camera>::All();
    // An insertion sort is stable without the buffer of a stable sort, and there are only a few cameras.
    const auto byDepth = [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; };
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        std::rotate(std::upper_bound(cameras.begin(), camera, *camera, byDepth), camera, camera + 1);
    }
    return cameras;
}

void DrawView(Device& device, const Camera* camera, Vec2 targetSize) {
    const LentDrawList lent(WorldToClip(camera), targetSize);
    const DrawList& list = *lent;
    BuildView(camera, *lent);
    if (camera && camera->clears) {
        // The screen has nothing behind it to show through.
        device.Clear(camera->target ? camera->background : camera->background.WithAlpha(1));
    }
    device.Draw(list, camera ? Light::Gather() : Lighting{}, static_cast<float>(std::fmod(Time::Now(), kTimeWrap)));
    Count(list, GetState().statistics);
}

/// Draws the cameras that have targets of their own, and returns the others.
const std::vector<Ref<Camera>>& BeginFrame(Device& device) {
    State& state = GetState();
    state.statistics = {};
    std::vector<Ref<Camera>>& cameras = state.screenCameras;
    cameras = CamerasInOrder();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->target) {
            RenderToTarget(*camera);
        }
    }
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    PrepareTextures(device, LevelsTooLargeForScreen());
    return cameras;
}

/// Into what the device has begun: the cameras, then the overlays.
void DrawViews(Device& device, const std::vector<Ref<Camera>>& cameras, Vec2 size) {
    device.Clear(Color::Black());
    for (const Ref<Camera>& camera : cameras) {
        DrawView(device, camera.Get(), size);
    }
    DrawView(device, nullptr, size);
}

void EndFrame(Device& device) {
    Statistics& statistics = GetState().statistics;
    statistics.peakTextureBytes = device.Textures().PeakBytes();
    device.Textures().EndFrame();
    statistics.textureBytes = device.Textures().ResidentBytes();
}

Vec2i ScreenPixels(float scale) {
    return glm::max(glm::round(Screen::Size() * scale), 1.0f);
}

const RenderTarget& DrawScreen(Device& device, float scale) {
    State& state = GetState();
    const std::vector<Ref<Camera>>& cameras = BeginFrame(device);
    const Vec2i size = ScreenPixels(scale);
    if (!state.screen || size != Vec2i(state.screen->Width(), state.screen->Height())) {
        state.screen.emplace(size.x, size.y);
    }
    device.Begin(*state.screen, SamplesFor(device));
    DrawViews(device, cameras, size);
    device.End();
    EndFrame(device);
    return *state.screen;
}

/// Whether the screen can be drawn in the window itself, which saves copying every pixel once more.
bool DrawsIntoWindow(Device& device, Vec2i windowSize) {
    return device.WindowHasStencil() && SamplesFor(device) == 1 &&
           windowSize == ScreenPixels(GetSettings().renderScale);
}

}  // namespace

Settings& GetSettings() {
    return GetState().settings;
}

const Statistics& LastFrame() {
    return GetState().statistics;
}

void Render(Window& window) {
    CatchUpIfIdle();
    State& state = GetState();
    if (std::exchange(state.appliedVerticalSync, state.settings.verticalSync) != state.settings.verticalSync) {
        window.SetVerticalSync(state.settings.verticalSync);
    }
    Device& device = window.GetDevice();
    const Vec2i windowSize = window.PixelSize();
    if (DrawsIntoWindow(device, windowSize)) {
        const std::vector<Ref<Camera>>& cameras = BeginFrame(device);
        device.BeginWindow(windowSize);
        DrawViews(device, cameras, windowSize);
        device.End();
        EndFrame(device);
    } else {
        device.CopyToWindow(DrawScreen(device, state.settings.renderScale), windowSize);
    }
    window.Present();
}

Statistics BuildScreen() {
    CatchUpIfIdle();
    Statistics statistics;
    const Vec2 size = glm::max(glm::round(Screen::Size()), 1.0f);
    const auto build = [&](const Camera* camera) {
        const LentDrawList list(WorldToClip(camera), size);
        BuildView(camera, *list);
        Count(*list, statistics);
    };
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        if (!camera->target) {
            build(camera.Get());
        }
    }
    build(nullptr);
    return statistics;
}

Bitmap Capture() {
    CatchUpIfIdle();
    return DrawScreen(Window::Current().GetDevice(), 1).ReadPixels();
}

void RenderToTarget(const Camera& camera) {
    if (!camera.target) {
        throw std::logic_error(fmt::format("The camera {} has no target to draw into", camera.Object().Path()));
    }
    CatchUpIfIdle();
    Device& device = Window::Current().GetDevice();
    // A target larger than the screen, such as a picture to share, gets the detail it can show.
    const Vec2 targetSize(camera.target->Width(), camera.target->Height());
    const int screenLevels = LevelsTooLargeForScreen();
    const int targetLevels = std::min(screenLevels, LevelsTooLargeFor(targetSize));
    PrepareTextures(device, targetLevels);
    // Without screens to end frames, as in a driver that takes no screenshots, nothing else frees dead targets.
    device.Textures().DropOrphans();
    device.Begin(*camera.target, camera.clears ? SamplesFor(device) : 1);
    DrawView(device, &camera, targetSize);
    device.End();
    if (targetLevels < screenLevels) {
        // The screen will swap the larger copies for its own, and the device frees a texture only once nothing waits
        // to be drawn with it: without this, both copies would be held until the next frame.
        device.Finish();
    }
}

}  // namespace Tandwick::Graphics
