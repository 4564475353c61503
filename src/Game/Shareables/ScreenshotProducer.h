#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Camera;
class LevelInfo;

/// The frame of a level's picture.
struct ScreenshotData {
    /// In pixels.
    int width = 0;
    int height = 0;
    /// Half the height, in level units.
    float cameraSize = 0.0f;
};

/// Takes the picture of a level that the result screen replays on. The last one is kept from scene to scene.
class ScreenshotProducer final : public Component {
public:
    /// The picture is so many times as wide as the level.
    static constexpr float textureExtraWidth = 1.5f;

    /// Emitted after every MakeScreenshot, whether it drew or not.
    static Signal<>& screenshotCreated();
    /// Whether the level that is open has had its picture taken.
    static bool isInitialized();
    static const ScreenshotData& screenshotData();
    static void ClearCache();

    void MakeScreenshot(const LevelInfo& level);
    /// Empty on a machine that cannot draw.
    static const std::vector<std::uint8_t>& GetRenderedTexturePNG();

private:
    void OnDestroy() override;
    void Render(const LevelInfo& level);

    Ref<Camera> m_camera;
    /// Pixels to a level unit.
    float m_screenshotResolution = 64.0f;

    COMPONENT(ScreenshotProducer, Component, (m_camera, m_screenshotResolution))
};

}  // namespace Tandwick
