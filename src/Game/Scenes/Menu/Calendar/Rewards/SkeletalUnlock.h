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
    /// Ends with the animation, or after a frame with nothing shown when the figure lacks it. `setUp` dresses the
    /// figure first, before this returns.
    Task<> Play(std::function<void()> setUp);
    void OnAnimationComplete(std::string_view name) const;

    Ref<Skeleton> m_unlockAnimation;
    std::string m_animationUnlockName;
    Ref<FeedbackPlayer> m_soundEffects;
    Ref<SceneObject> m_visualsContainer;
};

}  // namespace Tandwick
