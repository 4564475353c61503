#pragma once

#include <optional>

#include "Engine/Animation/Tween.h"
#include "Game/Analytics/LeaderboardEventParams.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class CanvasGroup;
class LeaderboardMenuAnimationHelper;
class LeaderboardMenuContentBase;
class LeaderboardMenuContentManager;
class LeaderboardToggleButtons;
class VerticalLayoutGroup;

/// How the leaderboard screen is opened. Every opener makes a new record of the visit.
struct LeaderboardMenuSettings : SceneSettings {
    LeaderboardMenuTab desiredTab = LeaderboardMenuTab::Daily;
    std::optional<LeaderboardEventParams> analyticParams;
};

/// Posted when the player closes the leaderboard screen.
struct OnLeaderboardMenuHidden {};

/// The leaderboard screen: four boards, one a tab, in one list. A switch fades the list out and the next tab in.
class LeaderboardMenuController final : public SceneController<LeaderboardMenuController, LeaderboardMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "LeaderboardMenuScene";

    /// The record of this visit, if the opener made one.
    LeaderboardEventParams* analyticParams() const;
    LeaderboardMenuTab currentTab() const { return m_currentTab; }

    void Show(LeaderboardMenuTab tab, bool scrollToSelf);
    void Show(LeaderboardMenuContentBase& someContent, bool scrollToSelf);
    void UpdateLayout(float spacing, int bottomPadding);

    void ShowLeaderboardDaily() { SwitchToAnimated(LeaderboardMenuTab::Daily); }
    void ShowLeaderboardWeekly() { SwitchToAnimated(LeaderboardMenuTab::Weekly); }
    void ShowLeaderboardStreak() { SwitchToAnimated(LeaderboardMenuTab::Streak); }
    void ShowFriends() { SwitchToAnimated(LeaderboardMenuTab::Friends); }
    void SwitchToAnimated(LeaderboardMenuTab tab);

    void OnBackButtonPressed();

    LeaderboardMenuContentBase& TabToContent(LeaderboardMenuTab tab) const;

private:
    void OnStart() override;

    Ref<LeaderboardMenuAnimationHelper> m_animationHelper;
    Ref<SceneObject> m_touchBlocker;
    Ref<LeaderboardMenuContentManager> m_content;
    Ref<LeaderboardMenuContentBase> m_contentDaily;
    Ref<LeaderboardMenuContentBase> m_contentWeekly;
    Ref<LeaderboardMenuContentBase> m_contentStreak;
    Ref<LeaderboardMenuContentBase> m_contentFriends;
    bool m_enableFadingAnimation = true;
    Ref<CanvasGroup> m_fadingCover;
    float m_fadeDuration = 0.33f;
    Ref<VerticalLayoutGroup> m_layoutGroup;
    Ref<LeaderboardToggleButtons> m_toggleButtons;

    LeaderboardMenuTab m_currentTab = LeaderboardMenuTab::Daily;
    Ref<LeaderboardMenuContentBase> m_currentContent;
    Tween m_switchingAnimation;

    COMPONENT(LeaderboardMenuController, SceneController,
              (m_animationHelper, m_touchBlocker, m_content, m_contentDaily, m_contentWeekly, m_contentStreak,
               m_contentFriends, m_enableFadingAnimation, m_fadingCover, m_fadeDuration, m_layoutGroup,
               m_toggleButtons),
              (ShowLeaderboardDaily, ShowLeaderboardWeekly, ShowLeaderboardStreak, ShowFriends, OnBackButtonPressed))
};

/// Opens the leaderboard screen over the present one.
void OpenLeaderboardMenu(LeaderboardMenuTab tab, LeaderboardEventParams eventParams);

}  // namespace Tandwick
