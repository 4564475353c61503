#include "Engine/Core/Application.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Debug/PageParts.h"
#include "Game/Debug/SceneObjectPath.h"
#include "Game/Scenes/Shared/Notepad/DoodleNotepadShaderRandomizer.h"

namespace Tandwick {
namespace {

constexpr std::array kLayers{"Default", "Candy", "Rope", "NotepadObject", "CandyPath", "InGameUI", "Doodles"};

/// Screens that are all interface have no camera; there the layers count as drawn.
bool IsLayerDrawn(std::string_view layer) {
    return !Camera::Main() || Camera::Main()->cullingMask.Contains(layer);
}

void SetLayerDrawn(std::string_view layer, bool drawn) {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->cullingMask.Set(layer, drawn);
    }
}

void SetAllLayersDrawn(bool drawn) {
    for (const std::string_view layer : kLayers) {
        SetLayerDrawn(layer, drawn);
    }
}

bool GetObjectState(const std::string& path) {
    const Ref<SceneObject> object = SceneObjectPath::FindByPath(path);
    return object && object->IsActive();
}

void SetObjectState(const std::string& path, bool active) {
    if (const Ref<SceneObject> object = SceneObjectPath::FindByPath(path)) {
        object->SetActive(active);
    }
}

void ConstructObjectActiveCheckBox(IContainer& page, const std::string& path) {
    page.CheckBox(path, [path] { return GetObjectState(path); }).OnValueChanged([path](bool active) {
        SetObjectState(path, active);
    });
}

void SetWobble(bool enabled) {
    DoodleNotepadShaderRandomizer::GloballyEnabled() = enabled;
    for (const auto& doodle : SceneManager::Get().FindAll<DoodleNotepadShaderRandomizer>(true)) {
        enabled ? doodle->Randomize() : doodle->Disable();
    }
}

/// Switches what the renderer draws, and how. Nothing is stored.
class GraphicsDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Graphics"; }

    void Construct(IContainer& page) override {
        page.Label("Camera Culling Layers:");
        ConstructCullingLayersToggles(page);
        page.Separator();
        // The renderer casts no shadows, runs no post-processing and has no HDR target, and its one kind of
        // anti-aliasing is multisampling: so the camera offers no switches, and the samples are set below.
        ConstructRenderPipelineSettings(page);
        page.Separator();
        page.Label("Object toggles:");
        // The two parts of the notepad's surroundings that cost the most to draw: the scene behind the window, and
        // its weather.
        for (const char* path : {"Frame/Scenery", "Weather"}) {
            ConstructObjectActiveCheckBox(page, path);
        }
        page.Separator();
        ConstructLights(page);
        page.Separator();
        page.CheckBox("VSync", [] { return Graphics::GetSettings().verticalSync; }).OnValueChanged([](bool enabled) {
            Graphics::GetSettings().verticalSync = enabled;
            Application::SetTargetFrameRate(enabled ? 60 : 0);
        });
        page.Separator();
        page.Button("Enable wobble randomization").OnClick([] { SetWobble(true); });
        page.Button("Disable wobble randomization").OnClick([] { SetWobble(false); });
    }

    static void ConstructCullingLayersToggles(IContainer& page) {
        page.Horizontal([](IContainer& row) {
            row.Button("Enable all").OnClick([] { SetAllLayersDrawn(true); });
            row.Button("Disable all").OnClick([] { SetAllLayersDrawn(false); });
        });
        for (const char* layer : kLayers) {
            page.ToggleButton(layer, [layer] { return !IsLayerDrawn(layer); }).OnValueChanged([layer](bool hidden) {
                SetLayerDrawn(layer, !hidden);
            });
        }
    }

    static void ConstructRenderPipelineSettings(IContainer& page) {
        page.Label("Renderer:");
        FieldSlider(page, "Render Scale:", 0.1f, 2.0f, []() -> float& { return Graphics::GetSettings().renderScale; });
        page.Button("Set scale to 1").OnClick([] { Graphics::GetSettings().renderScale = 1.0f; });
        page.Label("MSAA:");
        // Zero leaves the count to the renderer, which picks it by the device; it is where every run starts.
        page.Dropdown([] { return Graphics::GetSettings().multisamples; }, std::vector{0, 1, 2, 4, 8})
            .CustomNaming([](int samples) {
                return samples == 0 ? "Automatic" : samples == 1 ? "Disabled" : fmt::format("{0}x", samples);
            })
            .OnPicked([](int samples) { Graphics::GetSettings().multisamples = samples; });
    }

    void ConstructLights(IContainer& page) {
        page.Label("Lighting:");
        const auto constructLight = [](IContainer& block, const Ref<Light>& light) {
            block.CheckBox("Enabled", [light] { return light && light->Object().IsActive(); })
                .OnValueChanged([light](bool active) {
                    if (light) {
                        light->Object().SetActive(active);
                    }
                });
        };
        page.ShowForEach([this] { return m_lights; }, constructLight, true).CustomNaming(NameOf);
        page.Button("Refresh Lights").OnClick([this] {
            m_lights = SceneManager::Get().FindAll<Light>(true);
            std::ranges::stable_sort(m_lights, {}, NameOf);
        });
    }

    static std::string NameOf(const Ref<Light>& light) { return light ? light->Object().Name() : "(gone)"; }

    std::vector<Ref<Light>> m_lights;
};

REGISTER_DEBUG_MENU(GraphicsDebugMenu);

}  // namespace
}  // namespace Tandwick
