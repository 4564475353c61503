#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationRequest.h"

namespace Tandwick {

class GameplayNotificationManager;

/// A notification that GameplayNotificationManager shows over the level, one at a time.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    virtual GameplayNotificationType Type() const = 0;
    /// Takes the request's payload and display time.
    virtual void Initialize(const GameplayNotificationManager& manager, const GameplayNotificationRequest& request) = 0;
    /// Whether it took in a newer request of its kind while on show.
    virtual bool TryUpdateRequest(const GameplayNotificationRequest& request) = 0;
    /// In seconds.
    virtual float GetDisplayTime() const = 0;
    /// Ends once it has gone again.
    virtual Task<> PlayAsync() = 0;
};

}  // namespace Tandwick
