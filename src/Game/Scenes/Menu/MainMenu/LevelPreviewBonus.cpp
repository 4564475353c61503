/*
 * Shows at most one kind of bonus for a day, by giving each tag either its number or a zero that
 * hides it.
 */
#include "Game/Scenes/Menu/MainMenu/LevelPreviewBonus.h"

#include "Engine/Text/Text.h"
#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelPreviewBonus);
REGISTER_COMPONENT(LevelPreviewBonusContainer);

void LevelPreviewBonus::UpdateView(int value) {
    Object().SetActive(value > 0);
    m_text->text = fmt::format("<sprite name=\"{0}\" color={1}> {2}", m_iconSprite, m_iconColor.ToHex(), value);
}

void LevelPreviewBonusContainer::Initialize(const DailyBonusValue* bonus) {
    const DailyBonusValue day = bonus ? *bonus : DailyBonusValue();
    // A multiplier below 2 is not shown and lets the other values through. With value 1, 3 shields
    // and 2 hints, the shields' tag gets 3 and the hints' tag 0.
    const bool multiplies = day.value >= 2;
    m_bonusStarsContainer->SetActive(multiplies);
    m_bonusStarsText->text = fmt::format("{0}x", day.value);
    m_shieldsBonus->UpdateView(multiplies ? 0 : day.shieldsValue);
    m_hintsBonus->UpdateView(multiplies || day.shieldsValue > 0 ? 0 : day.hintsValue);
}

}  // namespace Tandwick
