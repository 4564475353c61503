/*
 * Ticks off a tutorial or practice level when the candy is eaten, in an event level only after the
 * notifications ahead of it. Whether the title is visible is read at the moment of eating and
 * carried through the wait, so a title that fades in the meantime still gets its clip.
 */
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicator.h"

#include <numeric>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicatorPoint.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(TutorialCounterIndicator);

constexpr float kLeastVisibleAlpha = 0.1f;

}  // namespace

void TutorialCounterIndicator::OnEnable() {
    EventBus::Listen<OnCandyEaten>(*this, &TutorialCounterIndicator::Celebrate);
}

void TutorialCounterIndicator::Celebrate() {
    const bool isLesson = Type() == CounterIndicatorType::Tutorial || Type() == CounterIndicatorType::Practice;
    // Rows of the two event types do not react to the candy here.
    if (!isLesson) {
        return;
    }
    const bool isTitleShown = m_title->Object().Get<Text>()->color.a >= kLeastVisibleAlpha;
    const float secondsAhead = NotificationSecondsAhead();
    if (secondsAhead <= 0.0f) {
        PlayCelebration(isTitleShown);
        return;
    }
    // The values are captured by copy, since Celebrate returns before the wait is over.
    Run([this, isTitleShown, secondsAhead]() -> Task<> {
        co_await Seconds(secondsAhead);
        PlayCelebration(isTitleShown);
    });
}

// Gives 0 outside event levels, or when the game or the notifications are not found, and the clip
// then plays at once. Otherwise the active notification's time starts the sum: 3 seconds active
// with 1 and 2 queued make a wait of 6.
float TutorialCounterIndicator::NotificationSecondsAhead() {
    const Ref<GameSceneController> game = ObjectTracker::GetAny<GameSceneController>();
    const Ref<GameplayNotificationManager> notifications = ObjectTracker::GetAny<GameplayNotificationManager>();
    if (!game || !game->settings().isEvent || !notifications) {
        return 0.0f;
    }
    const std::vector<float> queued = notifications->GetQueuedNotificationsDisplayTimes();
    return std::accumulate(queued.begin(), queued.end(), notifications->GetActiveNotificationDisplayTime());
}

void TutorialCounterIndicator::PlayCelebration(bool isTitleShown) {
    if (isTitleShown) {
        m_animation->Play(m_onLevelCompletedClip);
    }
}

}  // namespace Tandwick
