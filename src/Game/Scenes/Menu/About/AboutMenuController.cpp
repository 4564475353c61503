/*
 * Leads through the pages one at a time and returns to the main menu after the last. The next
 * button only starts the disappearance; AdvanceScreen changes the page when the animation helper
 * reports its end. Closing plays the same disappearance, so m_isClosing tells the two apart.
 */
#include "Game/Scenes/Menu/About/AboutMenuController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(AboutMenuController);

void AboutMenuController::OnStart() {
    m_animationHelper->onDisappeared.Connect(*this, &AboutMenuController::AdvanceScreen);
    ShowCurrentScreen();
    Services::Get<Analytics>().OnScreenShown("About");
}

void AboutMenuController::ShowCurrentScreen() {
    for (std::size_t i = 0; i < m_screens.size(); ++i) {
        m_screens[i]->SetActive(i == m_currentScreenIndex);
    }
    // Of three pages, indices 0 and 1 show the next button and index 2 the exit button.
    m_nextButton->SetActive(!IsOnLastScreen());
    m_exitButton->SetActive(IsOnLastScreen());
    m_animationHelper->PlayAppearance();
}

void AboutMenuController::AdvanceScreen() {
    // Without the check on m_isClosing, leaving from an early page would bring up the next page
    // during the transition.
    if (!IsOnLastScreen() && !m_isClosing) {
        ++m_currentScreenIndex;
        ShowCurrentScreen();
    }
}

void AboutMenuController::OnNextButtonPressed() {
    // On the last page the next button closes the screen, as the back button does.
    IsOnLastScreen() ? OnBackButtonPressed() : m_animationHelper->PlayDisappearance();
}

void AboutMenuController::OnBackButtonPressed() {
    // Exchange gives the old value, so a second press neither commits, reports nor launches again.
    if (std::exchange(m_isClosing, true)) {
        return;
    }
    auto& player = Services::Get<PlayerProgress>();
    player.GetProgress().aboutShown = true;
    player.CommitProgress();
    Services::Get<Telemetry>().OnAboutScreenClosed();
    m_animationHelper->PlayDisappearance();
    m_fullscreenTransition->Launch<MainMenuController>();
}

}  // namespace Tandwick
