/*
 * Trades places with other parts of the interface by fading the two groups in opposite directions
 * over the same duration.
 */
#include "Game/Scenes/Gameplay/Visuals/Popups/NotEnoughHintsPopup.h"

#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"

namespace Tandwick {

REGISTER_COMPONENT(NotEnoughHintsPopup);

void NotEnoughHintsPopup::OnCreate() {
    // Starts out hidden without a fade, until Show is called.
    BulkAlphaChanger(m_selfUi).SetEnabledAndVisible(false);
}

void NotEnoughHintsPopup::Show() {
    Object().SetActive(true);
    SetShown(true);
}

void NotEnoughHintsPopup::Hide() {
    // When this call reports hidden tooltips, the popup itself stays; it fades on a call that
    // finds none.
    if (!TooltipBoard::HideTooltipsOfAllBoards()) {
        SetShown(false);
    }
}

void NotEnoughHintsPopup::SetShown(bool shown) {
    BulkAlphaChanger(m_otherUiToHide).PerformFadeToState(!shown, m_duration, Ease::InOutQuad);
    BulkAlphaChanger(m_selfUi).PerformFadeToState(shown, m_duration, Ease::InOutQuad);
}

}  // namespace Tandwick
