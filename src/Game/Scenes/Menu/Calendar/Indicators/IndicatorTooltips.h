#pragma once

#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"

namespace Tandwick::IndicatorTooltips {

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
