/*
 * Shows a shield count taken from the player's progress at Init and at each later enabling.
 * Between those moments a caller can force another number, which changes the text but not the
 * progress.
 */
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"

#include "Engine/Text/Text.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Calendar/Indicators/IndicatorTooltips.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

namespace Tandwick {

REGISTER_COMPONENT(ShieldsIndicator);

void ShieldsIndicator::Init(PlayerProgress& player) {
    m_player = &player;
    ForceSetValue(player.GetProgress().GetShieldsCurrent());
}

void ShieldsIndicator::OnEnable() {
    if (m_player) {
        ForceSetValue(m_player->GetProgress().GetShieldsCurrent());
    }
}

void ShieldsIndicator::ForceSetValue(int newShields) {
    m_counterText->text = std::to_string(newShields);
}

void ShieldsIndicator::OnIndicatorClicked() {
    GameProgress& progress = m_player->GetProgress();
    // The message is built before Toggle decides, even if the tap only closes bubbles. It reads
    // the progress, not the number on the counter.
    IndicatorTooltips::Toggle(*m_tooltipBoard, m_enableTooltips,
                              TooltipDynamicLocalizedMessage::FromTranslationIdentifier(
                                  "SHIELDS_INDICATOR_TOOLTIP", progress.GetShieldsCurrent(), progress.GetShieldsMax()),
                              Object());
}

}  // namespace Tandwick
