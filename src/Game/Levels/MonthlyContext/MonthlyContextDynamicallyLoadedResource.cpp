/*
 * Loads one resource by its path, keeps recent ones in memory and announces the active one. A path
 * that is already queued has its requests merged; otherwise a cached path or a synchronous request
 * is finished at once, and the rest wait for a later frame. Finishing loads the handle, puts it at
 * the recent end of the cache, evicts an old one if there are too many, and activates it if the
 * request still wants that.
 */
#include "Game/Levels/MonthlyContext/MonthlyContextDynamicallyLoadedResource.h"

#include <algorithm>

namespace Tandwick {
namespace {

constexpr int kMostUnpinned = 2;

/// Empty when the path leads to nothing that loads.
template <class Handle>
Handle TryLoad(const std::string& path) {
    try {
        Handle resource(path);
        // Dereferenced only so that a failure to load shows here, inside the try, and not at the
        // first use.
        static_cast<void>(*resource);
        return resource;
    } catch (const DataError&) {
        return {};
    }
}

std::string_view Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

template <class Handle>
auto MonthlyContextDynamicallyLoadedResource<Handle>::FindCached(const std::string& path) {
    return std::ranges::find_if(m_cachedResources, [&](const auto& entry) { return entry.resource.Name() == path; });
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::SetUpdatesEnabled(bool enabled) {
    m_updatesEnabled = enabled;
    // The flag is cleared only if the first two tests pass, so enabling updates during a load
    // announces nothing yet. It starts out set, so enabling them before anything is active
    // announces an empty handle.
    if (enabled && !isLoadingRightNow() && std::exchange(m_postponedUpdate, false)) {
        this->onResourceUpdated.Emit(m_active);
    }
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::LoadResource(const std::string& path, bool sync) {
    if (path.empty()) {
        return;
    }
    // Earlier requests still load and enter the cache, but no longer take over. After A and then B
    // in one frame, both are cached and only B becomes active.
    for (LoadingRequest& request : m_resourceRequests) {
        request.activateAfterLoading = false;
    }
    Request({.path = path, .activateAfterLoading = true}, sync);
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::PreloadResource(const std::string& path, bool sync) {
    if (!path.empty()) {
        Request({.path = path, .alwaysKeepInMemory = true}, sync);
    }
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::Request(const LoadingRequest& request, bool sync) {
    const auto inFlight = std::ranges::find(m_resourceRequests, request.path, &LoadingRequest::path);
    if (inFlight != m_resourceRequests.end()) {
        // Flags are only ever added, so a preload followed by a load both activates and pins. The
        // entry keeps its place and its frame.
        inFlight->activateAfterLoading |= request.activateAfterLoading;
        inFlight->alwaysKeepInMemory |= request.alwaysKeepInMemory;
    } else if (sync || FindCached(request.path) != m_cachedResources.end()) {
        Finish(request);
    } else {
        m_resourceRequests.push_back(request);
    }
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::TryToFinishLoading() {
    // One at a time, because a listener may ask for another month.
    while (isLoadingRightNow() && m_resourceRequests.front().frame < Time::FrameCount()) {
        // Copied and removed before it is finished, because a listener may add to the queue and
        // move its elements. What it adds carries the current frame, so the loop leaves it for
        // later: a request of frame 10 is finished in frame 11 at the earliest.
        const LoadingRequest request = m_resourceRequests.front();
        m_resourceRequests.erase(m_resourceRequests.begin());
        Finish(request);
    }
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::Finish(const LoadingRequest& request) {
    const auto resource = TryLoad<Handle>(request.path);
    if (!resource) {
        return;
    }
    Log::Info("[IMonthlyContext] Loaded: '{}'", request.path);
    Cache(resource, request.alwaysKeepInMemory);
    if (request.activateAfterLoading) {
        Activate(resource);
    }
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::Cache(const Handle& resource, bool keepInMemory) {
    if (const auto entry = FindCached(resource.Name()); entry != m_cachedResources.end()) {
        // A pin is never lost: a preloaded resource that is later loaded normally stays pinned.
        keepInMemory |= entry->alwaysKeepInMemory;
        m_cachedResources.erase(entry);
        Log::Info("[IMonthlyContext] Cached (duplicate): '{}' [keepInMemory={}]", resource.Name(), Flag(keepInMemory));
    } else {
        Log::Info("[IMonthlyContext] Cached: '{}' [keepInMemory={}]", resource.Name(), Flag(keepInMemory));
    }
    m_cachedResources.push_back({resource, keepInMemory});
    Evict();
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::Evict() {
    if (std::ranges::count(m_cachedResources, false, &CachedResource::alwaysKeepInMemory) <= kMostUnpinned) {
        return;
    }
    // Pinned entries are neither counted nor removed. Removing one is enough, as each call to
    // Cache adds at most one: with A and B unpinned, adding C unloads A.
    const auto oldest = std::ranges::find(m_cachedResources, false, &CachedResource::alwaysKeepInMemory);
    Log::Info("[IMonthlyContext] Unloading: '{}'...", oldest->resource.Name());
    oldest->resource.Unload();
    m_cachedResources.erase(oldest);
}

template <class Handle>
void MonthlyContextDynamicallyLoadedResource<Handle>::Activate(const Handle& resource) {
    Log::Info("[IMonthlyContext] Activated: '{}'", resource.Name());
    // The member is replaced before the signal, so listeners that read cachedResource() see the
    // new one.
    const bool changed = std::exchange(m_active, resource) != resource;
    m_postponedUpdate = !m_updatesEnabled;
    if (m_updatesEnabled && changed) {
        this->onResourceUpdated.Emit(resource);
    }
}

// The member templates are defined in this file, so another kind of handle needs its own line
// here.
template class MonthlyContextDynamicallyLoadedResource<Asset<Sprite>>;
template class MonthlyContextDynamicallyLoadedResource<Asset<AudioClip>>;
template class MonthlyContextDynamicallyLoadedResource<Template<>>;

}  // namespace Tandwick
