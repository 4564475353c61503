/*
 * Follows the slider's drag signals: the outline is on from start to end of a drag, and the handle
 * shakes at both.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerInSlider.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Scenes/Shared/Notepad/OutlineEffect.h"

namespace Tandwick {

REGISTER_COMPONENT(BouncerInSlider);

void BouncerInSlider::OnStart() {
    m_handle->SetLocalEulerAngles({});
    m_slider->onDragStart.Connect(*this, &BouncerInSlider::OnDragStart);
    m_slider->onDragEnd.Connect(*this, &BouncerInSlider::OnDragEnd);
    m_outlineEffect->SetOutline(false);
}

void BouncerInSlider::OnDragStart() {
    m_outlineEffect->SetOutline(true);
    // A shake that still runs is left to finish, so a quick second grab does not start another
    // over it.
    if (!m_tweener.IsActive()) {
        ShakeHandle();
    }
}

void BouncerInSlider::OnDragEnd() {
    m_outlineEffect->SetOutline(false);
    // Ends the running shake first, so that two never turn the handle at once.
    m_tweener.Complete();
    ShakeHandle();
}

void BouncerInSlider::ShakeHandle() {
    m_tweener = Tweens::ShakeRotation(m_handle, m_handleShakeStrength, m_handleShakeDuration, m_handleShakeVibrato)
                    .OnComplete([handle = m_handle] { handle->SetLocalEulerAngles({}); });
}

}  // namespace Tandwick
