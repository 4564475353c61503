#include "Game/Shareables/ScreenshotProducer.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Window.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Shareables/Photograph.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreenshotProducer);

namespace {

/// The picture is at least so many level widths high.
constexpr float kTextureMinAspectRatio = 2.9f;

struct LevelPictureCache final : System {
    std::string levelKey;
    std::vector<std::uint8_t> png;
    ScreenshotData data;
    bool isInitialized = false;
    Signal<> screenshotCreated;
};

LevelPictureCache& Cache() {
    return Runtime::Get<LevelPictureCache>();
}

const std::string& KeyOf(const LevelInfo& level) {
    return level.metadata.originalTemplateName.empty() ? level.Object().Name() : level.metadata.originalTemplateName;
}

}  // namespace

Signal<>& ScreenshotProducer::screenshotCreated() {
    return Cache().screenshotCreated;
}

bool ScreenshotProducer::isInitialized() {
    return Cache().isInitialized;
}

const ScreenshotData& ScreenshotProducer::screenshotData() {
    return Cache().data;
}

void ScreenshotProducer::ClearCache() {
    Cache().levelKey.clear();
    Cache().png = {};
    Cache().data = {};
}

void ScreenshotProducer::MakeScreenshot(const LevelInfo& level) {
    LevelPictureCache& cache = Cache();
    if (cache.levelKey != KeyOf(level)) {
        ClearCache();
        cache.levelKey = KeyOf(level);
    }
    if (cache.png.empty()) {
        Render(level);
    }
    cache.isInitialized = true;
    cache.screenshotCreated.Emit();
}

void ScreenshotProducer::Render(const LevelInfo& level) {
    const float height = std::max(level.size.y, level.size.x * kTextureMinAspectRatio);
    ScreenshotData& data = Cache().data;
    data = {.width = static_cast<int>(level.size.x * m_screenshotResolution * textureExtraWidth),
            .height = static_cast<int>(height * m_screenshotResolution),
            .cameraSize = height / 2};

    // Hand-placed hints are no part of the level's picture.
    const Ref<SceneObject> hints = level.hintsContainer;
    const Vec3 hintsScale = hints ? hints->LocalScale() : Vec3(1.0f);
    if (hints) {
        hints->SetLocalScale(0.0f);
    }
    try {
        const float worldHeight = height * level.Object().WorldScale().y;
        m_renderTexture = Photograph::Take(*m_camera, level.Object().Position(), worldHeight, data.width, data.height);
    } catch (const NoGraphicsError& error) {
        Log::Warning("The level gets no picture: {}", error.what());
        m_renderTexture.reset();
    }
    if (hints) {
        hints->SetLocalScale(hintsScale);
    }
}

const std::vector<std::uint8_t>& ScreenshotProducer::GetRenderedTexturePNG() {
    if (Cache().png.empty() && m_renderTexture) {
        Cache().png = std::exchange(m_renderTexture, nullptr)->ReadPixels().EncodePng();
    }
    return Cache().png;
}

void ScreenshotProducer::OnDestroy() {
    if (auto* cache = Runtime::Find<LevelPictureCache>()) {
        cache->isInitialized = false;
    }
}

}  // namespace Tandwick
