#pragma once

#include <deque>
#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationConfig.h"

namespace Tandwick {

class IGameNotification;
class LiveEventsManager;

/// Shows the notifications of an event level (the mission, quest progress, the run's row) one at a time, in a short
/// form while others wait. A kind that is updatable refreshes the one on show, or the one waiting, in place.
class GameplayNotificationManager final : public Component {
public:
    void ShowNotification(GameplayNotificationRequest request);

    /// Level play waits for this before it leaves the level.
    bool hasPendingNotifications() const {
        return m_activeNotification || !m_notificationQueue.empty() || m_isProcessing;
    }
    bool shouldUseShortVersion() const { return hasPendingNotifications(); }
    const GameplayNotificationConfig* config() const { return m_config ? &*m_config : nullptr; }
    /// The event whose missions and quest items the notifications name.
    const LiveEventsManager& events() const { return *m_events; }

    // In seconds.
    float GetActiveNotificationDisplayTime() const;
    std::vector<float> GetQueuedNotificationsDisplayTimes() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool TryUpdateActive(const GameplayNotificationRequest& request);
    bool TryReplaceQueued(const GameplayNotificationRequest& request);
    void Enqueue(GameplayNotificationRequest request);
    Task<> ProcessQueue();
    /// The request's own notification, or one made from its kind's template. Null when there is neither.
    Ref<IGameNotification> MakeNotification(const GameplayNotificationRequest& request, Ref<SceneObject>& made);

    Ref<SceneObject> m_notificationContainer;
    Asset<GameplayNotificationConfig> m_config;

    std::deque<GameplayNotificationRequest> m_notificationQueue;
    Ref<IGameNotification> m_activeNotification;
    std::optional<GameplayNotificationRequest> m_activeRequest;
    bool m_isProcessing = false;
    bool m_isDestroyed = false;
    const LiveEventsManager* m_events = nullptr;

    COMPONENT(GameplayNotificationManager, Component, (m_notificationContainer, m_config))
};

}  // namespace Tandwick
