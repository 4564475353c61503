/*
 * Plays one of two clips for a shield reward, chosen by whether any shield was added, and returns
 * how long to wait before the next step. PlayAnimation stores the indicator and the choice first,
 * because the sound and counter handlers read them later. OnAnimationFinished hides what
 * PlayAnimation showed.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewShieldAnimation.h"

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarNewShieldAnimation);

float CalendarNewShieldAnimation::PlayAnimation(ShieldsIndicator* target, int newShields) {
    m_shieldsIndicator = target;
    m_isNewShieldsReceived = newShields > 0;
    const Asset<Clip>& clip = m_isNewShieldsReceived ? m_animationClipNewShield : m_animationClipMaxedShields;
    m_visualsContainer->SetActive(true);
    m_animation->Play(clip);
    m_newShieldsText->text = std::to_string(m_isNewShieldsReceived ? newShields : 1);
    const float early = m_isNewShieldsReceived ? m_startNextAnimationEarlier : 0.0f;
    // With the default 0.5, a 2-second clip returns 1.5; a clip shorter than 0.5 returns 0, never
    // a negative wait.
    return std::max(0.0f, clip->Length() - early);
}

void CalendarNewShieldAnimation::OnPlaySoundEffect() {
    const Ref<FeedbackPlayer>& sound = m_isNewShieldsReceived ? m_newShieldsSoundEffect : m_maxedShieldSoundEffect;
    if (sound) {
        sound->Play();
    }
}

void CalendarNewShieldAnimation::OnSetCorrectShieldsNumber() {
    if (m_shieldsIndicator) {
        // The counter takes the stored progress, not its old value plus newShields, so a repeated
        // call cannot count a shield twice.
        m_shieldsIndicator->ForceSetValue(Services::Get<OrvaneController>().GetProgress().GetShieldsCurrent());
    }
    if (m_shieldReceivedHudEffect) {
        m_shieldReceivedHudEffect->Play();
    }
}

}  // namespace Tandwick
