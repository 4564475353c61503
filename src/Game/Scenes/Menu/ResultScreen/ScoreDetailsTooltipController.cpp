/*
 * Opens the score's explanation on a button press, and lets others ask for it and close it. Both
 * go through m_tooltipBoard, so they concern whatever tooltips that board has.
 */
#include "Game/Scenes/Menu/ResultScreen/ScoreDetailsTooltipController.h"

#include "Engine/Ui/Controls/Button.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

namespace Tandwick {

REGISTER_COMPONENT(ScoreDetailsTooltipController);

bool ScoreDetailsTooltipController::isTooltipShown() const {
    return m_tooltipBoard->hasActiveTooltips();
}

void ScoreDetailsTooltipController::HideTooltip() {
    m_tooltipBoard->HideAllTooltips();
}

void ScoreDetailsTooltipController::OnEnable() {
    // The connection is kept only while the component is enabled.
    WhileEnabled().Keep(m_button->onClick.Connect([this] { ShowTooltip(); }));
}

void ScoreDetailsTooltipController::ShowTooltip() {
    m_tooltipBoard->ShowTooltip(TooltipDynamicLocalizedMessage::FromTranslationIdentifier("SCORE_DETAILS_TOOLTIP"),
                                m_tooltipContainer);
}

}  // namespace Tandwick
