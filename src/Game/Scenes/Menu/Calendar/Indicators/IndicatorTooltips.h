#pragma once

#include "Game/GameProgress/GameProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::IndicatorTooltips {

inline GameProgress& Progress() {
    return Services::Get<OrvaneController>().GetProgress();
}

/// What a tap on a counter does: closes the bubbles that are shown, or else explains the counter, if it may.
template <class Message>
void Toggle(TooltipBoard& board, bool enabled, Message message, SceneObject& owner) {
    if (board.hasActiveTooltips()) {
        board.HideAllTooltips();
    } else if (enabled) {
        board.ShowTooltip(std::move(message), owner);
    }
}

}  // namespace Tandwick::IndicatorTooltips
