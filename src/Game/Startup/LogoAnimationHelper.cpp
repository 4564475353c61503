/*
 * Fills the logo and carries its canvas across the change of scene, destroying it after the fade.
 */
#include "Game/Startup/LogoAnimationHelper.h"

#include "Engine/Scene/SceneManager.h"
#include "Modules/Utility/VectorExtensions.h"

namespace Tandwick {

REGISTER_COMPONENT(LogoAnimationHelper);

void LogoAnimationHelper::OnLogoFaded() {
    m_hasFaded = true;
    if (IsOverTheNextScreen()) {
        m_overlay->Object().Destroy();
    }
}

void LogoAnimationHelper::FadeOverTheNextScreen() {
    // StartupController calls this in each late update once it is ready, so the last test keeps
    // the move from being repeated.
    if (m_hasFaded || !Object().IsActiveInHierarchy() || IsOverTheNextScreen()) {
        return;
    }
    m_overlay->Object().MakePersistent();
    // Whatever is under it takes the touches from now on.
    m_overlay->takesRaycasts = false;
}

bool LogoAnimationHelper::IsOverTheNextScreen() const {
    return m_overlay->Object().GetScene() == &SceneManager::Get().PersistentScene();
}

void LogoAnimationHelper::SetFillProgress(float progress) {
    const float fill = Clamp01(progress);
    m_progressImage->fillAmount = fill;
    // Both anchors get the same height: a fill of 0.25 puts the spawner a quarter of the way up.
    m_bubbleSpawner->SetAnchors(WithY(m_bubbleSpawner->AnchorMin(), fill), WithY(m_bubbleSpawner->AnchorMax(), fill));
}

}  // namespace Tandwick
