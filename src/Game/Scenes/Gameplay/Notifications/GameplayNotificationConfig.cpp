/*
 * Looks up how each kind of notification is shown and settles how long a request stays up. Lookups
 * go through GetEntry, and a kind without an entry falls back to null, zero or false. A request
 * prefers its notification's own time, then the time stored in it, then the configured one.
 */
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationConfig.h"

#include "Game/Events/ConfigRules.h"
#include "Game/Scenes/Gameplay/Notifications/IGameNotification.h"

namespace Tandwick {

REGISTER_ASSET(GameplayNotificationConfig);

namespace {

constexpr float kShortTimeShare = 0.67f;

}  // namespace

float GameplayNotificationConfigEntry::GetDisplayTime(bool useShortVersion) const {
    if (!useShortVersion) {
        return notificationDisplayTime;
    }
    // A normal time of 3 seconds with no short time set gives 3 * 0.67 = 2.01 seconds.
    return shortNotificationDisplayTime > 0.0f ? shortNotificationDisplayTime
                                               : notificationDisplayTime * kShortTimeShare;
}

const GameplayNotificationConfigEntry* GameplayNotificationConfig::GetEntry(GameplayNotificationType type) const {
    return ConfigRules::FindBy(entries, &GameplayNotificationConfigEntry::type, type);
}

const Template<SceneObject>* GameplayNotificationConfig::GetTemplate(GameplayNotificationType type) const {
    const GameplayNotificationConfigEntry* entry = GetEntry(type);
    // An entry whose template is unset also gives null, so callers need only check the pointer. It
    // points into `entries` and lasts only as long as that entry stays in place.
    return entry && entry->notificationTemplate ? &entry->notificationTemplate : nullptr;
}

float GameplayNotificationConfig::GetDisplayTime(GameplayNotificationType type, bool useShortVersion) const {
    const GameplayNotificationConfigEntry* entry = GetEntry(type);
    return entry ? entry->GetDisplayTime(useShortVersion) : 0.0f;
}

bool GameplayNotificationConfig::IsUpdatable(GameplayNotificationType type) const {
    const GameplayNotificationConfigEntry* entry = GetEntry(type);
    return entry && entry->isUpdatable;
}

void GameplayNotificationConfig::Validate() const {
    for (const GameplayNotificationConfigEntry& entry : entries) {
        // An entry may go without a template; one that is set must carry an IGameNotification.
        ConfigRules::Require(!entry.notificationTemplate || entry.notificationTemplate->Get<IGameNotification>(),
                             "the template {} of {} notifications shows no notification",
                             entry.notificationTemplate.Name(), EnumName(entry.type));
    }
}

float GameplayNotificationRequest::GetDisplayTime(const GameplayNotificationConfig* config) const {
    if (Notification) {
        return Notification->GetDisplayTime();
    }
    // Zero counts as not given, which is how a request starts out.
    if (DisplayTime > 0.0f) {
        return DisplayTime;
    }
    return config ? config->GetDisplayTime(Type, UseShortVersion) : 0.0f;
}

GameplayNotificationRequest GameplayNotificationFactory::Create(GameplayNotificationType type, std::any payload) {
    return {.Type = type, .Payload = std::move(payload)};
}

}  // namespace Tandwick
