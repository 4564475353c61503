/*
 * Connects a star skin's unlock to the shared SkeletalUnlock, which runs the animation, sound and
 * visuals. OnCreate must run before either PlayAnimation, since it fills m_unlock and connects the
 * completion signal that hides the visuals. The overload without an id looks up the latest
 * unlocked skin and passes it on.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewStarSkinAnimation.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Skins/Appliers/StarSkinApplier.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarNewStarSkinAnimation);

void CalendarNewStarSkinAnimation::OnCreate() {
    m_unlock = {m_unlockAnimation, m_animationUnlockName, m_soundEffects, m_visualsContainer};
    m_visualsContainer->SetActive(false);
    m_unlockAnimation->onComplete.Connect(*this,
                                          [this](int, std::string_view name) { m_unlock.OnAnimationComplete(name); });
}

Task<> CalendarNewStarSkinAnimation::PlayAnimation() {
    return PlayAnimation(
        GetLatestUnlockedStarSkinId(Services::Get<PlayerProgress>().GetProgress(), Services::Get<WinStreakRewards>(),
                                    Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow()));
}

Task<> CalendarNewStarSkinAnimation::PlayAnimation(int skinId) {
    // The lambda holds skinId by reference, so SkeletalUnlock::Play must keep calling it before
    // its first wait.
    return m_unlock.Play([&] { m_starSkin->ApplySkinById(skinId); });
}

}  // namespace Tandwick
