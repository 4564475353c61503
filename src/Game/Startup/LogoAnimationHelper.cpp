#include "Game/Startup/LogoAnimationHelper.h"

#include "Modules/Utility/VectorExtensions.h"

namespace Tandwick {

REGISTER_COMPONENT(LogoAnimationHelper);

void LogoAnimationHelper::SetFillProgress(float progress) {
    const float fill = Clamp01(progress);
    m_progressImage->fillAmount = fill;
    m_bubbleSpawner->SetAnchors(WithY(m_bubbleSpawner->AnchorMin(), fill), WithY(m_bubbleSpawner->AnchorMax(), fill));
}

}  // namespace Tandwick
