/*
 * Declares the controller of the event's board, its scene settings and the record that ties a
 * toggle to a tab. The scene supplies the references, while the pointers, the current tab and the
 * leaving flag are set at run time.
 */
#pragma once

#include "Game/GameProgress/Events/LiveEventData.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class Analytics;
class BaseEventLeaderboardContent;
class CanvasGroup;
class FlowScaleAnimation;
class LeaderboardEventHeader;
class LiveEventsManager;
class PlayerProgress;
class Toggle;

/// How the event's board is opened.
struct LeaderboardEventMenuSceneSettings : SceneSettings {
    EventLeaderboardTab initialTab = EventLeaderboardTab::Global;
};

/// The running event's board, of all players or of the player's friends. The tab chosen last is remembered.
class LeaderboardEventMenuController final
    : public SceneController<LeaderboardEventMenuController, LeaderboardEventMenuSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "EventLeaderboardScene";

    // Does nothing if the tab is already the current one.
    void Show(EventLeaderboardTab tab);
    void ShowGlobalLeaderboard() { Show(EventLeaderboardTab::Global); }
    void ShowFriendsLeaderboard() { Show(EventLeaderboardTab::Friends); }
    void OnExitClick();

    std::optional<EventLeaderboardTab> currentTab() const { return m_currentTab; }

private:
    /// A tab's button and the tab it shows.
    struct EventToggleButtonsInfo {
        Ref<Toggle> button;
        EventLeaderboardTab tabType = EventLeaderboardTab::Global;

        RECORD(EventToggleButtonsInfo, (button, tabType))
    };

    void OnAwake() override;
    void OnStart() override;
    void UpdateToggles(EventLeaderboardTab tab);
    /// The event has ended while the board is open.
    void OnTimerExpired();
    // May be null, so callers must check it.
    BaseEventLeaderboardContent* ContentFor(EventLeaderboardTab tab) const;

    Ref<BaseEventLeaderboardContent> m_globalLeaderboardContent;
    Ref<BaseEventLeaderboardContent> m_friendsLeaderboardContent;
    // UpdateToggles turns on the buttons whose tabType is the given tab and turns off the rest.
    std::vector<EventToggleButtonsInfo> m_toggleButtons;
    Ref<LeaderboardEventHeader> m_header;
    Ref<CanvasGroup> m_fadingCover;
    Ref<FlowScaleAnimation> m_animationHelper;

    // Not owned; filled in OnAwake and passed on to both tabs in OnStart.
    PlayerProgress* m_player = nullptr;
    LiveEventsManager* m_events = nullptr;
    Analytics* m_analytics = nullptr;
    // Empty until the first Show, so the initial tab is never mistaken for one already open.
    std::optional<EventLeaderboardTab> m_currentTab;
    // Empty if the current tab has no content, even though m_currentTab is set.
    Ref<BaseEventLeaderboardContent> m_currentTabContent;
    // Set by the first exit click or expiry and never reset.
    bool m_isLeaving = false;

    COMPONENT(LeaderboardEventMenuController, SceneController,
              (m_globalLeaderboardContent, m_friendsLeaderboardContent, m_toggleButtons, m_header, m_fadingCover,
               m_animationHelper),
              (ShowGlobalLeaderboard, ShowFriendsLeaderboard, OnExitClick))
};

}  // namespace Tandwick
