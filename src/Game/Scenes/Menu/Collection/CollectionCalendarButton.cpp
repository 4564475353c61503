/*
 * Keeps the last pack it was given and makes the button visible and pressable just while that pack
 * is valid; a press hands the stored pack to the menu controller's ShowCalendar.
 */
#include "Game/Scenes/Menu/Collection/CollectionCalendarButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Controls/Button.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionCalendarButton);

void CollectionCalendarButton::Show(const LevelPackDescription& levelPack) {
    m_levelPack = levelPack;
    m_animator->SetBool("IsVisible", levelPack.isValid());
    m_button->interactable = levelPack.isValid();
}

void CollectionCalendarButton::OnCalendarPressed() {
    m_menuController->ShowCalendar(m_levelPack);
}

}  // namespace Tandwick
