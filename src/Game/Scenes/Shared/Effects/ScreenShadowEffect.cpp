/*
 * Fades a looping skeleton in and out, dressed in the skin of the active month. The month is
 * looked up once, at creation, and then followed through its signal. Without one, the skin changes
 * only through SetSkin.
 */
#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreenShadowEffect);

void ScreenShadowEffect::OnCreate() {
    m_month = Services::TryGet<IMonthlyContext>();
    if (m_month) {
        m_month->onActiveVisualsChanged.Connect(*this, &ScreenShadowEffect::OnActiveVisualsChanged);
    }
}

void ScreenShadowEffect::OnActiveVisualsChanged(const LevelSeasonalVisuals& visuals) {
    SetSkin(visuals.shadowsSkinName);
}

void ScreenShadowEffect::StartEffect() {
    // A second start must not restart the fade or the loop.
    if (std::exchange(m_visible, true)) {
        return;
    }
    if (m_month) {
        SetSkin(m_month->activeVisuals()->shadowsSkinName);
    }
    FadeIn();
    m_skeletalAnimation->SetAnimation(0, m_animationIdleName, true);
}

void ScreenShadowEffect::StopEffect(bool instant) {
    // An instant stop goes through even when the layer is already marked hidden, because a gradual
    // fade-out may still be running and has to be cut short.
    if (std::exchange(m_visible, false) || instant) {
        FadeOut(instant);
    }
}

void ScreenShadowEffect::SetSkin(const std::string& skinName) {
    if (m_skeletalAnimation->HasSkin(skinName)) {
        m_skeletalAnimation->SetSkin(skinName);
    }
}

}  // namespace Tandwick
