#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardSpecialState.h"

namespace Tandwick {

class Analytics;
class LiveEventsManager;
class PlayerProgress;
class ScrollView;

/// One tab of the event's board: a scrolling list with its loading, empty and error states. Each time the tab is
/// shown it loads afresh; a load that is running when it is hidden goes on and fills the hidden list.
class BaseEventLeaderboardContent : public Component {
public:
    /// The screen hands its tabs what they read before it shows one.
    void Init(PlayerProgress& player, LiveEventsManager& events, Analytics& analytics);
    virtual void EnableVisuals();
    virtual void DisableVisuals();
    /// An event is kept only under a trusted clock: without one the tab shows its error.
    virtual Task<> SetupLeaderboard(bool isTimeProtected) = 0;
    /// Loads the tab from the start, ending a load of it that is still running.
    void Load(bool isTimeProtected) { m_loading = RunUntilDestroyed(SetupLeaderboard(isTimeProtected)); }

    LeaderboardSpecialState state() const { return m_currentState; }

protected:
    void OnLateUpdate() override { UpdateSelfEntries(); }
    /// Keeps the player's pinned row in view.
    virtual void UpdateSelfEntries() {}

    virtual void SetSpecialState(LeaderboardSpecialState state);
    /// Destroys the rows, and holds the list still until it is filled.
    void ClearRows();
    /// Once the rows have been laid out.
    Task<> ScrollToTop();
    /// What a row's score is decoded by.
    int PointsForStar() const;

    Ref<SceneObject> m_root;
    Ref<SceneObject> m_entriesContainer;
    Ref<SceneObject> m_noEntriesParent;
    Ref<SceneObject> m_loadingParent;
    Ref<SceneObject> m_errorParent;
    Ref<ScrollView> m_scrollRect;

    PlayerProgress* m_player = nullptr;
    LiveEventsManager* m_events = nullptr;
    Analytics* m_analytics = nullptr;
    LeaderboardSpecialState m_currentState = LeaderboardSpecialState::None;
    TaskHandle m_loading;

    COMPONENT(BaseEventLeaderboardContent, Component,
              (m_root, m_entriesContainer, m_noEntriesParent, m_loadingParent, m_errorParent, m_scrollRect))
};

}  // namespace Tandwick
