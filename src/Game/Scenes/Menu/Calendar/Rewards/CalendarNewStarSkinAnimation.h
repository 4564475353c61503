#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/Calendar/Rewards/SkeletalUnlock.h"

namespace Tandwick {

class StarSkinApplier;

/// The celebration of a star skin that the player's streak has just unlocked.
class CalendarNewStarSkinAnimation final : public Component {
public:
    /// The latest unlocked skin. Each ends with the unlock, or after a frame when there is none to play.
    Task<> PlayAnimation();
    Task<> PlayAnimation(int skinId);

private:
    void OnCreate() override;

    Ref<StarSkinApplier> m_starSkin;
    Ref<Skeleton> m_unlockAnimation;
    std::string m_animationUnlockName;
    Ref<FeedbackPlayer> m_soundEffects;
    Ref<SceneObject> m_visualsContainer;

    SkeletalUnlock m_unlock;

    COMPONENT(CalendarNewStarSkinAnimation, Component,
              (m_starSkin, m_unlockAnimation, m_animationUnlockName, m_soundEffects, m_visualsContainer))
};

}  // namespace Tandwick
