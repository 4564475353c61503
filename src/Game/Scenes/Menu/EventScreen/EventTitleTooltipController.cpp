/*
 * Answers a request for the title's tooltip by handing the board a message built from a
 * translation identifier, along with the object that positions it.
 */
#include "Game/Scenes/Menu/EventScreen/EventTitleTooltipController.h"

#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

namespace Tandwick {

REGISTER_COMPONENT(EventTitleTooltipController);

void EventTitleTooltipController::ShowTooltip() {
    m_tooltipBoard->ShowTooltip(TooltipDynamicLocalizedMessage::FromTranslationIdentifier("EVENT_INFO_TEXT"),
                                m_tooltipPositionProvider);
}

}  // namespace Tandwick
