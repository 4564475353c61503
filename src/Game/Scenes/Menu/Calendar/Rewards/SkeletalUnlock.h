#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Skeleton;

/// What the two unlock animations of the calendar share: a figure that plays one animation once, its sound, and the
/// visuals it shows until that animation ends.
class SkeletalUnlock {
public:
    /// Seconds, or 0 with nothing shown when the figure lacks the animation. `setUp` dresses the figure first.
    float Play(const std::function<void()>& setUp);
    void OnAnimationComplete(std::string_view name) const;

    Ref<Skeleton> m_unlockAnimation;
    std::string m_animationUnlockName;
    Ref<FeedbackPlayer> m_soundEffects;
    Ref<SceneObject> m_visualsContainer;
};

}  // namespace Tandwick
