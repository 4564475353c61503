/*
 * Keeps one shared load per sprite path, so callers who ask for the same picture wait on the same
 * request. A path that fails falls back to the default picture. Finished entries stay in the map
 * until TryUnload, which runs on low memory and on destruction.
 */
#include "Game/Levels/FeaturedElementsResources.h"

#include <strings.h>

#include "Engine/Core/Application.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

/// Empty when there is no such sprite.
Task<Asset<Sprite>> Load(std::string path) {
    co_await NextFrame();
    Asset<Sprite> sprite(std::move(path));
    try {
        sprite.Get();
    } catch (const DataError&) {
        // The failure becomes an empty result that is kept like any other, so the path is not
        // tried again until TryUnload drops it.
        sprite = {};
    }
    co_return sprite;
}

}  // namespace

REGISTER_COMPONENT(FeaturedElementsResources);

void FeaturedElementsResources::OnCreate() {
    ObjectTracker::Track(*this);
    Application::OnLowMemory().Connect(*this, &FeaturedElementsResources::TryUnload);
}

void FeaturedElementsResources::OnDestroy() {
    TryUnload();
    if (!m_resourceNameToRequest.empty()) {
        Log::Warning("There are still loaded sprites in the FeaturedElementsResources.");
    }
}

Task<Asset<Sprite>> FeaturedElementsResources::GetSprite(std::string resourcePath) {
    const Ref self(this);
    const std::string defaultPath = m_defaultResourcePath.Name();
    if (resourcePath.find_first_not_of(" \t") == std::string::npos) {
        resourcePath = defaultPath;
    }
    if (Application::IsAuthoring() && strncasecmp(resourcePath.c_str(), "feat", 4) != 0) {
        Log::Error("Resource path '{}' is not a featured element resource path.", resourcePath);
    }
    if (!m_resourceNameToRequest.contains(resourcePath)) {
        m_resourceNameToRequest.emplace(resourcePath, Lifetime().Share(Load(resourcePath)));
    }

    // A copy, since TryUnload may erase the entry once the load is done.
    const auto request = m_resourceNameToRequest.at(resourcePath);
    Asset<Sprite> sprite = co_await request;
    if (!sprite) {
        Log::Error("Failed to load sprite from resource path '{}'.", resourcePath);
        // The component may be gone after the wait, and the path test stops the default from
        // falling back to itself.
        if (self && resourcePath != defaultPath) {
            sprite = co_await GetSprite(defaultPath);
        }
    }
    co_return sprite;
}

void FeaturedElementsResources::TryUnload() {
    std::erase_if(m_resourceNameToRequest, [](const auto& entry) {
        if (entry.second.IsDone()) {
            Resources::Unload<Sprite>(entry.first);
        }
        return entry.second.IsDone();
    });
}

}  // namespace Tandwick
