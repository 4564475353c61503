/*
 * Shows the current streak with the visuals of the requested prompt type, and records the prompt
 * as shown as soon as it starts. Both ways out end in GoBack, which loads the main menu behind the
 * prompt and lets it take over once the disappearance has played.
 */
#include "Game/Scenes/Menu/NotificationsPrompt/NotificationsPromptController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/LocalNotifications/ILocalNotificationsManager.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(NotificationsPromptController);

void NotificationsPromptController::OnStart() {
    const NotificationsPromptType type = settings().promptType;
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    const CurrentStreak streak = GetWinStreakCurrentDaily(Services::Get<PlayerProgress>().GetProgress(),
                                                          Services::Get<LevelPackRegistry>(), now);
    m_streakText->text = std::to_string(streak.days);
    for (const PromptInfo& prompt : m_prompts) {
        prompt.visualsContainer->SetActive(prompt.type == type);
    }
    PendingNotificationsPrompt::MarkShown(type, now);
    m_animationHelper->PlayAppearance();
    if (Analytics* analytics = Services::TryGet<Analytics>()) {
        analytics->OnScreenShown("NotificationsPrompt");
    }
}

void NotificationsPromptController::OnAllowNotificationsPressed() {
    auto& notifications = Services::Get<ILocalNotificationsManager>();
    // Permission is requested only while there is no earlier answer; after one, the button just
    // leaves.
    if (!m_isLeaving && notifications.userRequestResult() == UserRequestResult::None) {
        notifications.RequestAuth();
    }
    GoBack();
}

void NotificationsPromptController::GoBack() {
    // The first call sets the flag and goes on; a second press finds it set, so the switch starts
    // once.
    if (std::exchange(m_isLeaving, true)) {
        return;
    }
    // Held back before the switch begins, or the menu could replace the prompt in the middle of
    // its animation.
    Scenes::SetAllowSceneActivation(false);
    Scenes::SwitchTo<MainMenuController>(settings().mainMenuSettings.value_or(MainMenuSettings{}));
    // Connected before the animation starts, so its end cannot be missed and the menu left
    // waiting.
    m_animationHelper->onNotificationsPromptDisappeared.Connect(*this, [] { Scenes::SetAllowSceneActivation(true); });
    m_animationHelper->PlayDisappearance();
}

}  // namespace Tandwick
