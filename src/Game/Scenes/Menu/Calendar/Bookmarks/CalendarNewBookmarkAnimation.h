/*
 * Declares the ribbon animation with one entry point for each achievement. All three share a
 * single private routine and differ only in the skin and title they pass to it.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Skeleton;

/// The large ribbon that celebrates a bookmark just earned.
class CalendarNewBookmarkAnimation final : public Component {
public:
    /// Each ends with the ribbon, or after a frame when nothing could be played.
    Task<> ShowDailyPlayGained() { return Play(m_dailyPlaySkin, m_dailyPlayText); }
    Task<> ShowMonthCompleteGained() { return Play(m_monthCompleteSkin, m_monthCompleteText); }
    Task<> ShowPerfectMonthGained() { return Play(m_perfectMonthSkin, m_perfectMonthText); }

private:
    void OnCreate() override;
    Task<> Play(std::string skin, Ref<SceneObject> title);
    // Compares the name with m_animationUnlockName: a match hides the visuals, and another name is
    // only logged.
    void OnAnimationComplete(int track, std::string_view name);

    Ref<Skeleton> m_unlockAnimation;
    // One animation serves all three achievements, and the skin makes the difference.
    std::string m_animationUnlockName;
    std::string m_dailyPlaySkin;
    std::string m_monthCompleteSkin;
    std::string m_perfectMonthSkin;
    Ref<SceneObject> m_dailyPlayText;
    Ref<SceneObject> m_monthCompleteText;
    Ref<SceneObject> m_perfectMonthText;
    // Optional: the ribbon plays silently without it.
    Ref<FeedbackPlayer> m_soundEffects;
    // Parent of what is shown and hidden as a whole. Active only from the start of a play to its
    // completion event.
    Ref<SceneObject> m_visualsContainer;

    COMPONENT(CalendarNewBookmarkAnimation, Component,
              (m_unlockAnimation, m_animationUnlockName, m_dailyPlaySkin, m_monthCompleteSkin, m_perfectMonthSkin,
               m_dailyPlayText, m_monthCompleteText, m_perfectMonthText, m_soundEffects, m_visualsContainer))
};

}  // namespace Tandwick
