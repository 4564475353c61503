/*
 * Turns a completed event level into a notification that shows the run's row again. A request
 * marks the indicator as queued, and PlayAsync clears both flags when it ends, so requests made in
 * between are dropped. One flag picks the short or the full form, for the clip as well as the
 * display time.
 */
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/EventLevelIndicator.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicatorPoint.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(EventLevelIndicator);

void EventLevelIndicator::OnCreate() {
    ObjectTracker::Track(*this);
}

void EventLevelIndicator::PlayCurrentEventLevelCompletedAnimation() {
    if (m_isQueued || m_isPlaying) {
        return;
    }
    const Ref<GameplayNotificationManager> notifications = ObjectTracker::GetAny<GameplayNotificationManager>();
    if (!notifications) {
        return;
    }
    // Read before the request is handed over, so the indicator does not count itself among the
    // pending ones.
    m_useShortVersion = notifications->hasPendingNotifications();
    // Raised before the hand-over, so it is already set if the manager calls back at once.
    m_isQueued = true;
    notifications->ShowNotification({.Type = Type(), .Notification = Ref<IGameNotification>(*this)});
}

void EventLevelIndicator::Initialize(const GameplayNotificationManager&, const GameplayNotificationRequest& request) {
    m_useShortVersion = request.UseShortVersion;
}

Task<> EventLevelIndicator::PlayAsync() {
    if (m_isPlaying) {
        co_return;
    }
    m_isPlaying = true;
    // However the wait ends, a level that goes in the middle of it too, the indicator takes requests again.
    struct Idle {
        Ref<EventLevelIndicator> indicator;

        ~Idle() {
            if (indicator) {
                indicator->m_isPlaying = false;
                indicator->m_isQueued = false;
            }
        }
    };
    const Idle idle{*this};
    Object().SetActive(true);
    // Without a short clip the full one plays, but the display time stays the short one, 1 second
    // by default instead of 3.
    const Asset<Clip>& clip =
        m_useShortVersion && m_onLevelCompletedShortClip ? m_onLevelCompletedShortClip : m_onLevelCompletedFullClip;
    if (m_animation && clip) {
        m_animation->Play(clip);
    }
    co_await Seconds(GetDisplayTime());
}

}  // namespace Tandwick
