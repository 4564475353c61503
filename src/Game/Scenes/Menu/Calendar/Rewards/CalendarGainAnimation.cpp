/*
 * Plays either a gain or a bump against a full counter, and lets the caller go on once the
 * returned task ends. PlayAnimation settles which of the two it is, and the sound handler follows
 * that choice.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarGainAnimation.h"

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarGainAnimation);

Task<> CalendarGainAnimation::PlayAnimation(int gained, std::function<void()> showCount) {
    m_showCount = std::move(showCount);
    // With a maxed clip, a gain of 0 plays the bump, shows 1 and waits for the whole clip. Without
    // one it is treated as a gain.
    m_gained = gained > 0 || !m_maxedClip;
    const Asset<Clip>& clip = m_gained ? m_gainedClip : m_maxedClip;
    m_visualsContainer->SetActive(true);
    const Ending played = m_animation->Play(clip);
    m_countText->text = std::to_string(m_gained ? gained : 1);
    const float early = m_gained ? m_startNextAnimationEarlier : 0.0f;
    co_await played.Elapsed(early);
}

void CalendarGainAnimation::OnPlaySoundEffect() {
    if (const Ref<FeedbackPlayer>& sound = m_gained ? m_gainedSoundEffect : m_maxedSoundEffect) {
        sound->Play();
    }
}

void CalendarGainAnimation::OnSetCorrectNumber() {
    if (m_showCount) {
        m_showCount();
    }
    if (m_receivedHudEffect) {
        m_receivedHudEffect->Play();
    }
}

}  // namespace Tandwick
