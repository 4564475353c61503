#pragma once

#include <any>

#include "Engine/Core/Ref.h"
#include "Game/Events/Missions/EventMissionManager.h"
#include "Game/GameProgress/Events/QuestData.h"

namespace Tandwick {

class IGameNotification;
struct GameplayNotificationConfig;

enum class GameplayNotificationType { Mission, QuestProgress, EventLevelIndicator };
BOOST_DESCRIBE_ENUM(GameplayNotificationType, Mission, QuestProgress, EventLevelIndicator)

/// How the mission stands, for its notification.
struct MissionNotificationPayload {
    EventMission Mission;
    MissionSequenceState State = MissionSequenceState::Active;
    bool IgnoreSound = false;
};

/// A quest item picked up in the level.
struct QuestItemCollectedPayload {
    int collectedCount = 0;
    bool ignoreSound = false;
    QuestElementTypeId itemId = QuestElementTypeId::Apple;
    /// The count that the notification shows.
    int totalSequenceCollected = 0;
};

/// One notification asked of the level's GameplayNotificationManager.
struct GameplayNotificationRequest {
    GameplayNotificationType Type = GameplayNotificationType::Mission;
    std::any Payload;
    /// One that the scene holds already; without it the manager makes one from the configured template.
    Ref<IGameNotification> Notification;
    // Set when the request is accepted.
    bool UseShortVersion = false;
    float DisplayTime = 0.0f;

    /// Null unless the payload is a T.
    template <class T>
    const T* GetPayload() const {
        return std::any_cast<T>(&Payload);
    }

    /// In seconds; 0 when nothing says.
    float GetDisplayTime(const GameplayNotificationConfig* config) const;
};

namespace GameplayNotificationFactory {

GameplayNotificationRequest Create(GameplayNotificationType type, std::any payload);

}  // namespace GameplayNotificationFactory

}  // namespace Tandwick
