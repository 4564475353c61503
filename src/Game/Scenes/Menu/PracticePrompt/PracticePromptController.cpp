/*
 * Plays the screen's entrance and leaves for the main menu on either answer, with a flag that lets
 * only the first press start the transition.
 */
#include "Game/Scenes/Menu/PracticePrompt/PracticePromptController.h"

#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"

namespace Tandwick {

REGISTER_COMPONENT(PracticePromptController);

void PracticePromptController::OnStart() {
    m_animationHelper->PlayAppearance();
}

void PracticePromptController::GoBack() {
    if (!std::exchange(m_isLeaving, true)) {
        LeaveScreenFor<MainMenuController>(*m_animationHelper);
    }
}

}  // namespace Tandwick
