#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardSpecialState.h"

namespace Tandwick {

class ScrollView;

/// One tab of the event's board: a scrolling list with its loading, empty and error states. Each time the tab is
/// shown it loads afresh; a load that is running when it is hidden goes on and fills the hidden list.
class BaseEventLeaderboardContent : public Component {
public:
    virtual void EnableVisuals();
    virtual void DisableVisuals();
    virtual Task<> SetupLeaderboard() = 0;
    /// Loads the tab from the start, ending a load of it that is still running.
    void Load() { m_loading = RunUntilDestroyed(SetupLeaderboard()); }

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

    Ref<SceneObject> m_root;
    Ref<SceneObject> m_entriesContainer;
    Ref<SceneObject> m_noEntriesParent;
    Ref<SceneObject> m_loadingParent;
    Ref<SceneObject> m_errorParent;
    Ref<ScrollView> m_scrollRect;

    LeaderboardSpecialState m_currentState = LeaderboardSpecialState::None;
    TaskHandle m_loading;

    COMPONENT(BaseEventLeaderboardContent, Component,
              (m_root, m_entriesContainer, m_noEntriesParent, m_loadingParent, m_errorParent, m_scrollRect))
};

}  // namespace Tandwick
