/*
 * Shows a bonus star amount when it is above zero, and can make it grow in over half a second.
 */
#include "Game/Scenes/Menu/Calendar/Month/BonusStarsVisual.h"

#include "Engine/Animation/Tweens.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(BonusStarsVisual);

void BonusStarsVisual::Init(int bonusStarsAmount) {
    m_visual->SetActive(bonusStarsAmount > 0);
    if (bonusStarsAmount > 0) {
        m_text->UpdateArguments(bonusStarsAmount);
    }
}

void BonusStarsVisual::PlayShowAnimation() {
    // Starting from zero lets the animation be played again after an earlier one.
    m_visual->SetLocalScale(0.0f);
    Tweens::Scale(m_visual, 1.0f, 0.5f).SetEase(Ease::InOutQuad);
}

}  // namespace Tandwick
