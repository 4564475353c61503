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
    const Ref<GameplayNotificationManager> notifications = ObjectTracker::GetAny<GameplayNotificationManager>();
    if (!notifications) {
        Run(PlayAsync());
        return;
    }
    m_useShortVersion = notifications->hasPendingNotifications();
    notifications->ShowNotification({.Type = Type(), .Notification = Ref<IGameNotification>(*this)});
}

Task<> EventLevelIndicator::PlayAsync() {
    if (std::exchange(m_isPlaying, true)) {
        co_return;
    }
    m_animation->Play(m_useShortVersion ? m_onLevelCompletedShortClip : m_onLevelCompletedFullClip);
    co_await Seconds(GetDisplayTime());
    m_isPlaying = false;
}

}  // namespace Tandwick
