#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreenShadowEffect);

void ScreenShadowEffect::OnCreate() {
    if (auto* const context = Services::TryGet<IMonthlyContext>()) {
        context->onActiveVisualsChanged.Connect(*this, &ScreenShadowEffect::OnActiveVisualsChanged);
    }
}

void ScreenShadowEffect::OnActiveVisualsChanged(const LevelSeasonalVisuals& visuals) {
    SetSkin(visuals.shadowsSkinName);
}

void ScreenShadowEffect::StartEffect() {
    if (std::exchange(m_visible, true)) {
        return;
    }
    SetSkin(Services::Get<IMonthlyContext>().activeVisuals()->shadowsSkinName);
    FadeIn();
    m_skeletalAnimation->SetAnimation(0, m_animationIdleName, true);
}

void ScreenShadowEffect::StopEffect(bool instant) {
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
