#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LeaderboardMenuContentManager;
struct LeaderboardEventParams;

/// What one tab of the leaderboard screen puts in the shared list, and how the list is spaced while it shows.
class LeaderboardMenuContentBase : public Component {
public:
    float spacing() const { return m_spacing; }
    int bottomPadding() const { return m_bottomPadding; }

    /// Hides the tab's own extra visuals and stops its routines.
    virtual void DisableVisuals() = 0;
    /// Fills the list. The record of the visit may be absent.
    virtual void Show(LeaderboardMenuContentManager& content, LeaderboardEventParams* eventParams,
                      bool scrollToSelf) = 0;
    /// Before another tab is shown.
    virtual void CleanUp() {}

private:
    float m_spacing = 16.0f;
    int m_bottomPadding = 24;

    COMPONENT(LeaderboardMenuContentBase, Component, (m_spacing, m_bottomPadding))
};

}  // namespace Tandwick
