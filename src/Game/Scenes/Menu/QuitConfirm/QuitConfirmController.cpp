/*
 * Keeps the main menu queued behind the confirmation page with activation held off, so that going
 * back only has to play the page away and release the switch.
 */
#include "Game/Scenes/Menu/QuitConfirm/QuitConfirmController.h"

#include "Engine/Core/Application.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"

namespace Tandwick {

REGISTER_COMPONENT(QuitConfirmController);

void QuitConfirmController::OnStart() {
    m_animationHelper->PlayAppearance();
    m_preparation = Run(PrepareMainMenu());
}

Task<> QuitConfirmController::PrepareMainMenu() {
    constexpr float kDelaySeconds = 0.1f;
    co_await Seconds(kDelaySeconds);
    co_await EndOfFrame();
    // Turned off before the switch is requested, so that the menu cannot take over once loaded.
    Scenes::SetAllowSceneActivation(false);
    Scenes::SwitchTo<MainMenuController>();
}

Task<> QuitConfirmController::OnBackToMenuPressed() {
    if (!std::exchange(m_isLeaving, true)) {
        // An early press can come before the switch is queued, when there would be nothing to
        // release.
        co_await m_preparation;
        ReleaseSwitchAfterDisappearance(*m_animationHelper);
    }
}

void QuitConfirmController::OnExitGamePressed() {
    Application::Quit();
}

}  // namespace Tandwick
