/*
 * Asks in the game first and opens the system popup only on a yes. Both buttons end in GoBack, and
 * both are ignored while the popup task is running.
 */
#include "Game/Scenes/Menu/RateMe/RateMeController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(RateMeController);

void RateMeController::OnAwake() {
    m_rateMe = &Services::Get<RateMeManager>();
}

void RateMeController::OnStart() {
    m_animationHelper->PlayAppearance();
    m_rateMe->OnPrePromptShown();
    Services::Get<Analytics>().OnScreenShown("RateMePrompt");
}

void RateMeController::OnRateButtonPressed() {
    if (!m_systemPopupTask.IsRunning()) {
        m_systemPopupTask = Run(ReviewThenGoBack());
    }
}

void RateMeController::OnLaterButtonPressed() {
    if (!m_systemPopupTask.IsRunning()) {
        GoBack();
    }
}

Task<> RateMeController::ReviewThenGoBack() {
    // What the player did in the popup is not looked at; completion alone leads on.
    co_await m_rateMe->OpenSystemPopupAsync();
    GoBack();
}

void RateMeController::GoBack() {
    // A popup is simply unloaded, while a full scene plays its way out to the main menu.
    isPopup() ? UnloadScene() : LeaveScreenFor<MainMenuController>(*m_animationHelper);
}

}  // namespace Tandwick
