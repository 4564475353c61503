/*
 * Draws a level once and keeps the picture in a runtime-wide cache, so that opening the same level
 * again reuses it. MakeScreenshot clears the cache when the level's key changes, and renders only
 * if it holds neither a texture nor PNG bytes. GetRenderedTexturePNG later turns the texture into
 * bytes and lets the texture go. The static accessors read the same cache and need no instance.
 */
#include "Game/Shareables/ScreenshotProducer.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Window.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerOneWayWallSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Shareables/Photograph.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreenshotProducer);

namespace {

/// The picture is at least so many level widths high.
constexpr float kTextureMinAspectRatio = 2.9f;

struct LevelPictureCache final : System {
    std::string levelKey;
    /// The picture is one or the other: it is encoded only when a try is won.
    std::shared_ptr<RenderTarget> renderTexture;
    std::vector<std::uint8_t> png;
    ScreenshotData data;
    bool isInitialized = false;
    Signal<> screenshotCreated;

    void OnShutdown() override { renderTexture.reset(); }
};

LevelPictureCache& Cache() {
    return Runtime::Get<LevelPictureCache>();
}

// Levels made from the same template share a key, and so a picture; a level with no template name
// goes by its object's name.
const std::string& KeyOf(const LevelInfo& level) {
    return level.metadata.originalTemplateName.empty() ? level.Object().Name() : level.metadata.originalTemplateName;
}

template <class Element>
void LeaveOutAll(Photograph::LeftOut& leftOut) {
    for (const Element& element : ObjectTracker::Get<Element>()) {
        leftOut.Add(element.Object());
    }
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

// Leaves isInitialized and the signal's listeners as they are.
void ScreenshotProducer::ClearCache() {
    Cache().levelKey.clear();
    Cache().renderTexture.reset();
    Cache().png = {};
    Cache().data = {};
}

void ScreenshotProducer::MakeScreenshot(const LevelInfo& level) {
    LevelPictureCache& cache = Cache();
    if (cache.levelKey != KeyOf(level)) {
        ClearCache();
        cache.levelKey = KeyOf(level);
    }
    // Also true for a known level whose rendering failed, so the next call tries again.
    if (!cache.renderTexture && cache.png.empty()) {
        Render(level);
    }
    cache.isInitialized = true;
    cache.screenshotCreated.Emit();
}

void ScreenshotProducer::Render(const LevelInfo& level) {
    // A level of 10 by 20 units gets a height of max(20, 29) = 29. At 64 pixels a unit that makes
    // a picture of 960 by 1856 pixels and a cameraSize of 14.5.
    const float height = std::max(level.size.y, level.size.x * kTextureMinAspectRatio);
    ScreenshotData& data = Cache().data;
    data = {.width = static_cast<int>(level.size.x * m_screenshotResolution * textureExtraWidth),
            .height = static_cast<int>(height * m_screenshotResolution),
            .cameraSize = height / 2};

    // The replay draws these for itself, and hints have no place in it.
    Photograph::LeftOut leftOut;
    LeaveOutAll<Glumph>(leftOut);
    LeaveOutAll<Water>(leftOut);
    LeaveOutAll<BouncerOneWayWallSegment>(leftOut);
    if (level.hintsContainer) {
        leftOut.Add(*level.hintsContainer);
    }
    try {
        // The camera is given a height in world units, hence the level's scale; cameraSize stays
        // in level units.
        const float worldHeight = height * level.Object().WorldScale().y;
        Cache().renderTexture =
            Photograph::Take(*m_camera, level.Object().Position(), worldHeight, data.width, data.height);
    } catch (const NoGraphicsError& error) {
        Log::Warning("The level gets no picture: {}", error.what());
    }
}

const std::vector<std::uint8_t>& ScreenshotProducer::GetRenderedTexturePNG() {
    if (Cache().renderTexture) {
        // The exchange empties the cached texture, so a second call finds only the bytes and
        // encodes nothing. The texture itself lives until the end of this statement.
        Cache().png = std::exchange(Cache().renderTexture, nullptr)->ReadPixels().EncodePng();
    }
    return Cache().png;
}

void ScreenshotProducer::OnDestroy() {
    // Resets just the flag, since the picture is to outlive the scene. The cache may be absent by
    // now, so it is looked up with a null check.
    if (auto* cache = Runtime::Find<LevelPictureCache>()) {
        cache->isInitialized = false;
    }
}

}  // namespace Tandwick
