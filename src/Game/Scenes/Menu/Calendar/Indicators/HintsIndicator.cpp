/*
 * Switches between a number and an infinity sign, of which one is active at a time. The two basic
 * setters swap them and record the choice in a flag, which the click handler reads to pick its
 * tooltip. Init must come before a click or ForceSetValueOrInfinity, since both read the stored
 * player.
 */
#include "Game/Scenes/Menu/Calendar/Indicators/HintsIndicator.h"

#include "Game/Scenes/Menu/Calendar/Indicators/IndicatorTooltips.h"

#include "Engine/Text/Text.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

namespace Tandwick {

REGISTER_COMPONENT(HintsIndicator);

void HintsIndicator::Init(PlayerProgress& player) {
    m_player = &player;
    ShowCurrent();
}

void HintsIndicator::OnEnable() {
    if (m_player) {
        // The count is read again, so a number forced earlier gives way to the one in the
        // progress.
        ShowCurrent();
    }
}

void HintsIndicator::ShowCurrent() {
    GameProgress& progress = m_player->GetProgress();
    if (progress.IsInfiniteHintsModeActive()) {
        ForceSetInfinity();
    } else {
        ForceSetValue(progress.GetHintsCurrent());
    }
}

void HintsIndicator::ForceSetInfinity() {
    m_counterText->Object().SetActive(false);
    m_infinitySign->SetActive(true);
    m_infiniteHintsMode = true;
}

void HintsIndicator::ForceSetValue(int newHints) {
    m_infinitySign->SetActive(false);
    m_counterText->Object().SetActive(true);
    m_counterText->text = std::to_string(newHints);
    m_infiniteHintsMode = false;
}

void HintsIndicator::ForceSetValueOrInfinity(int newHints) {
    if (m_player->GetProgress().IsInfiniteHintsModeActive()) {
        ForceSetInfinity();
    } else {
        // A negative count shows as 0 here, while ForceSetValue prints the number as given.
        ForceSetValue(std::max(newHints, 0));
    }
}

void HintsIndicator::OnIndicatorClicked() {
    // The mode is the one last shown, but the count comes from the progress at the click, so it
    // can differ from a forced number.
    auto message = m_infiniteHintsMode ? TooltipDynamicLocalizedMessage::FromTranslationIdentifier(
                                             "HINTS_INDICATOR_TOOLTIP_FREE", std::string(kInfinitySign))
                                       : TooltipDynamicLocalizedMessage::FromTranslationIdentifier(
                                             "HINTS_INDICATOR_TOOLTIP", m_player->GetProgress().GetHintsCurrent());
    IndicatorTooltips::Toggle(*m_tooltipBoard, m_enableTooltips, std::move(message), Object());
}

}  // namespace Tandwick
