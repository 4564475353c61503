/*
 * Shows or hides the burst at once, or lets it appear after a delay with its sound and animation.
 */
#include "Game/Scenes/Menu/Calendar/Days/CalendarBigBonusHighlight.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarBigBonusHighlight);

void CalendarBigBonusHighlight::OnCreate() {
    ObjectTracker::Track(*this);
}

void CalendarBigBonusHighlight::SetVisible(bool isVisible) {
    // Drops an appearance still waiting out its delay, which would otherwise activate the
    // container after it was hidden.
    m_appearance = {};
    m_visualsContainer->SetActive(isVisible);
    if (m_skeleton) {
        m_skeleton->SetToSetupPose();
    }
}

void CalendarBigBonusHighlight::AnimateAppearance(float delay) {
    m_appearance = Run(AnimateAppearanceRoutine(delay));
}

Task<> CalendarBigBonusHighlight::AnimateAppearanceRoutine(float delay) {
    m_visualsContainer->SetActive(false);
    co_await Seconds(delay);
    m_visualsContainer->SetActive(true);
    if (m_soundEffects) {
        m_soundEffects->Play();
    }
    // Without a skeleton or an animation of that name, the container simply appears. The animation
    // plays once, without looping.
    if (m_skeleton && m_skeleton->HasAnimation(m_animationAppearanceName)) {
        m_skeleton->SetAnimation(0, m_animationAppearanceName, false);
    }
}

}  // namespace Tandwick
