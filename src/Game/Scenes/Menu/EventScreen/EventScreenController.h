#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

/// How the event screen is entered.
struct EventScreenSceneSettings : SceneSettings {
    /// A run through the event's levels has just ended.
    bool ShowRankAnimation = false;
};

/// The home of the running live event.
class EventScreenController final : public SceneController<EventScreenController, EventScreenSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "EventScreenScene";

    COMPONENT(EventScreenController, SceneController, ())
};

}  // namespace Tandwick
