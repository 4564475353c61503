#pragma once

#include <string>
#include <vector>

#include "Game/Levels/MonthlyContext/IMonthlyContext.h"

namespace Tandwick {

/// One resource of the monthly context: the active one, those on their way, and a few that were active lately.
template <class Handle>
class MonthlyContextDynamicallyLoadedResource final : public IMonthlyContext::IResource<Handle> {
public:
    const Handle& cachedResource() const override { return m_active; }
    bool isLoadingRightNow() const override { return !m_resourceRequests.empty(); }
    bool updatesEnabled() const override { return m_updatesEnabled; }
    void SetUpdatesEnabled(bool enabled) override;

    /// Only the resource that was asked for last becomes active.
    void LoadResource(const std::string& path, bool sync);
    void PreloadResource(const std::string& path, bool sync);
    /// Finishes the requests of earlier frames.
    void TryToFinishLoading();

private:
    struct LoadingRequest {
        std::string path;
        bool activateAfterLoading = false;
        bool alwaysKeepInMemory = false;
        std::int64_t frame = Time::FrameCount();
    };

    struct CachedResource {
        Handle resource;
        bool alwaysKeepInMemory = false;
    };

    void Request(const LoadingRequest& request, bool sync);
    void Finish(const LoadingRequest& request);
    void Cache(const Handle& resource, bool keepInMemory);
    void Evict();
    void Activate(const Handle& resource);
    auto FindCached(const std::string& path);

    Handle m_active;
    bool m_updatesEnabled = true;
    bool m_postponedUpdate = true;
    std::vector<LoadingRequest> m_resourceRequests;
    /// The least recently used first.
    std::vector<CachedResource> m_cachedResources;
};

}  // namespace Tandwick
