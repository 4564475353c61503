#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Analytics/LeaderboardEventParams.h"

namespace Tandwick {

class Toggle;

/// The strip of the leaderboard screen's four tabs: the current one stands out, and pressing another switches.
class LeaderboardToggleButtons final : public Component {
public:
    /// A tab's button and the tab it shows.
    struct ToggleButtonInfo {
        Ref<Toggle> button;
        LeaderboardMenuTab tabType = LeaderboardMenuTab::Daily;

        RECORD(ToggleButtonInfo, (button, tabType))
    };

    Signal<LeaderboardMenuTab> onTabPressed;

    void UpdateToggles(LeaderboardMenuTab tabType);

private:
    void OnCreate() override;

    std::vector<ToggleButtonInfo> m_buttons;

    COMPONENT(LeaderboardToggleButtons, Component, (m_buttons))
};

}  // namespace Tandwick
