/*
 * Plays a named skeleton animation once, with its sound and visuals. The owner must forward the
 * skeleton's completion signal to OnAnimationComplete, or the visuals stay on screen.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/SkeletalUnlock.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Log.h"

namespace Tandwick {

Task<> SkeletalUnlock::Play(std::function<void()> setUp) {
    if (!m_unlockAnimation->HasAnimation(m_animationUnlockName)) {
        co_await Seconds(0);
        co_return;
    }
    m_visualsContainer->SetActive(true);
    if (m_soundEffects) {
        m_soundEffects->Play();
    }
    setUp();
    co_await m_unlockAnimation->SetAnimation(0, m_animationUnlockName, false).Elapsed();
}

// Only the unlock's own name hides the visuals; another animation's end is just logged.
void SkeletalUnlock::OnAnimationComplete(std::string_view name) const {
    if (name == m_animationUnlockName) {
        m_visualsContainer->SetActive(false);
    } else {
        Log::Warning("Unknown animation finished ('{}'). Wut?", name);
    }
}

}  // namespace Tandwick
