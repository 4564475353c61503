#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationRequest.h"

namespace Tandwick {

/// How one kind of in-level notification is shown.
struct GameplayNotificationConfigEntry {
    GameplayNotificationType type = GameplayNotificationType::Mission;
    float notificationDisplayTime = 0.0f;
    /// While others wait; 0 or less is two thirds of the normal time.
    float shortNotificationDisplayTime = 0.0f;
    /// One on show, or waiting, takes in a newer request of its kind instead of queueing it.
    bool isUpdatable = false;
    Template<SceneObject> notificationTemplate;

    float GetDisplayTime(bool useShortVersion) const;

    RECORD(GameplayNotificationConfigEntry, (type, notificationDisplayTime, shortNotificationDisplayTime, isUpdatable,
                                             (notificationTemplate, "template")))
};

/// The in-level notifications of event levels. A kind without an entry has no time, no template and is not updatable.
struct GameplayNotificationConfig {
    /// A scene may give its own in place of the packaged one.
    static constexpr bool kMayBeInline = true;

    std::vector<GameplayNotificationConfigEntry> entries;

    /// Null when there is none.
    const GameplayNotificationConfigEntry* GetEntry(GameplayNotificationType type) const;
    const Template<SceneObject>* GetTemplate(GameplayNotificationType type) const;
    float GetDisplayTime(GameplayNotificationType type, bool useShortVersion) const;
    bool IsUpdatable(GameplayNotificationType type) const;

    void Validate() const;

    RECORD(GameplayNotificationConfig, (entries))
};

}  // namespace Tandwick
