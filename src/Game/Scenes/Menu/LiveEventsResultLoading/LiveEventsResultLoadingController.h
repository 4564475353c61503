#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

/// The loading screen needs nothing to be opened with.
struct LiveEventsResultLoadingSettings : SceneSettings {};

/// Waits while the results of an event or a season are fetched, then returns to the main menu, which shows them.
class LiveEventsResultLoadingController final
    : public SceneController<LiveEventsResultLoadingController, LiveEventsResultLoadingSettings> {
public:
    static constexpr std::string_view kSceneName = "LiveEventsResultLoadingScene";
    static constexpr int kResultsLoadingTimeoutSeconds = 10;

private:
    void OnStart() override;
    Task<> LoadThenLeave();

    Ref<SceneObject> m_loadingContainer;

    COMPONENT(LiveEventsResultLoadingController, SceneController, (m_loadingContainer))
};

}  // namespace Tandwick
