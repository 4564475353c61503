/*
 * Takes in notification requests and plays them one after another from a queue. ShowNotification
 * fixes a request's display time, then tries to merge it into the one on show, then into a waiting
 * one, and only then queues it. A single ProcessQueue task drains the queue, and m_isProcessing
 * keeps a second from starting. The active notification and request are set only while one plays,
 * which is what merging relies on.
 */
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/Scenes/Gameplay/Notifications/IGameNotification.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(GameplayNotificationManager);

void GameplayNotificationManager::OnCreate() {
    ObjectTracker::Track(*this);
    m_events = &Services::Get<LiveEventsManager>();
}

void GameplayNotificationManager::OnDestroy() {
    // From here on ShowNotification drops what it is given, so nothing is queued again during
    // teardown.
    m_isDestroyed = true;
    m_notificationQueue.clear();
}

void GameplayNotificationManager::ShowNotification(GameplayNotificationRequest request) {
    if (m_isDestroyed) {
        return;
    }
    // Read before the request is queued, or it would count itself as pending. The choice is not
    // revisited: a first request keeps its full time even if others arrive behind it.
    const bool useShortVersion = hasPendingNotifications();
    request.UseShortVersion = useShortVersion;
    if (request.Notification) {
        request.DisplayTime = request.Notification->GetDisplayTime();
    } else {
        request.DisplayTime = config() ? config()->GetDisplayTime(request.Type, useShortVersion) : 0.0f;
    }
    // The one on show is tried first; if it declines, a waiting request of the same kind can still
    // be replaced, and failing that the request gets its own turn.
    if (TryUpdateActive(request) || TryReplaceQueued(request)) {
        return;
    }
    Enqueue(std::move(request));
    // A running ProcessQueue checks the queue again after each notification, so it picks up the
    // new request by itself.
    if (!m_isProcessing) {
        RunUntilDestroyed(ProcessQueue());
    }
}

bool GameplayNotificationManager::TryUpdateActive(const GameplayNotificationRequest& request) {
    if (!m_activeNotification || !m_activeRequest || m_activeRequest->Type != request.Type || !config() ||
        !config()->IsUpdatable(request.Type)) {
        return false;
    }
    // The request on show is the newer one even when the notification declines it.
    m_activeRequest = request;
    return m_activeNotification->TryUpdateRequest(request);
}

bool GameplayNotificationManager::TryReplaceQueued(const GameplayNotificationRequest& request) {
    if (!config() || !config()->IsUpdatable(request.Type)) {
        return false;
    }
    // The replaced request keeps its place in the queue, so frequent updates do not push it back.
    const auto queued = std::ranges::find(m_notificationQueue, request.Type, &GameplayNotificationRequest::Type);
    if (queued == m_notificationQueue.end()) {
        return false;
    }
    *queued = request;
    return true;
}

void GameplayNotificationManager::Enqueue(GameplayNotificationRequest request) {
    // The run's row closes the level, so everything else goes before it.
    auto place = m_notificationQueue.end();
    // With Mission and EventLevelIndicator waiting, a QuestProgress request goes between them.
    // Without a waiting indicator the search gives the end, so the request is simply appended.
    if (request.Type != GameplayNotificationType::EventLevelIndicator) {
        place = std::ranges::find(m_notificationQueue, GameplayNotificationType::EventLevelIndicator,
                                  &GameplayNotificationRequest::Type);
    }
    m_notificationQueue.insert(place, std::move(request));
}

// `made` is set only for an instance created here, so a notification that the scene already holds
// is never destroyed by the queue.
Ref<IGameNotification> GameplayNotificationManager::MakeNotification(const GameplayNotificationRequest& request,
                                                                     Ref<SceneObject>& made) {
    if (request.Notification) {
        return request.Notification;
    }
    const Template<SceneObject>* notificationTemplate = config() ? config()->GetTemplate(request.Type) : nullptr;
    if (!notificationTemplate) {
        Log::Warning("[GameplayNotificationManager] No template for {} notifications", EnumName(request.Type));
        return {};
    }
    SceneObject& instance = notificationTemplate->Instantiate(m_notificationContainer);
    const Ref<IGameNotification> notification = instance.Get<IGameNotification>();
    if (!notification) {
        Log::Warning("[GameplayNotificationManager] The template {} shows no notification",
                     notificationTemplate->Name());
        // Destroyed at once, since `made` is still unset and the caller would not know of it.
        instance.Destroy();
        return {};
    }
    made = instance;
    return notification;
}

Task<> GameplayNotificationManager::ProcessQueue() {
    m_isProcessing = true;
    // Also when the manager goes in the middle of a notification: what it made goes with it.
    struct Cleanup {
        GameplayNotificationManager& manager;
        Ref<SceneObject> made;

        ~Cleanup() {
            if (made) {
                made->Destroy();
            }
            manager.m_activeNotification = {};
            manager.m_activeRequest.reset();
            manager.m_isProcessing = false;
        }
    };
    // Lives in the coroutine's frame, so its destructor runs both when the queue runs dry and when
    // the task is dropped while suspended in PlayAsync.
    Cleanup active{*this, {}};
    while (!m_notificationQueue.empty()) {
        GameplayNotificationRequest request = std::move(m_notificationQueue.front());
        // Removed before it plays, so TryReplaceQueued sees only requests that are still waiting.
        m_notificationQueue.pop_front();
        const Ref<IGameNotification> notification = MakeNotification(request, active.made);
        if (!notification) {
            continue;
        }
        m_activeNotification = notification;
        m_activeRequest = request;
        notification->Initialize(*this, request);
        co_await notification->PlayAsync();
        if (active.made) {
            active.made->Destroy();
            active.made = {};
        }
        m_activeNotification = {};
        m_activeRequest.reset();
    }
}

float GameplayNotificationManager::GetActiveNotificationDisplayTime() const {
    return m_activeNotification ? m_activeNotification->GetDisplayTime() : 0.0f;
}

std::vector<float> GameplayNotificationManager::GetQueuedNotificationsDisplayTimes() const {
    std::vector<float> times;
    // In the order they will play, without the one on show.
    for (const GameplayNotificationRequest& request : m_notificationQueue) {
        times.push_back(request.GetDisplayTime(config()));
    }
    return times;
}

}  // namespace Tandwick
