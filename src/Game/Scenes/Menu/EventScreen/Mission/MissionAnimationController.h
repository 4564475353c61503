#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Animator;

/// Brings the event screen's mission in and out through the triggers of its animator.
class MissionAnimationController final : public Component {
public:
    /// The entrance at the end of a run.
    void PlayMissionAppear();
    /// Shows or hides the mission at once, or as soon as its object is active.
    void EnableMissionContent(bool enable);

private:
    Task<> FireWhenActive(std::string trigger);

    Ref<Animator> m_missionAnimator;

    COMPONENT(MissionAnimationController, Component, (m_missionAnimator))
};

}  // namespace Tandwick
