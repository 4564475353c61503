#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Analytics/LeaderboardEventParams.h"

namespace Tandwick {

/// Where a leaderboard screen was opened from, as its record of the visit tells.
enum class LeaderboardOpener { Result, Main };
BOOST_DESCRIBE_ENUM(LeaderboardOpener, Result, Main)

/// Opens the leaderboard screen on a tab, for a button that data wires to Open.
class LeaderboardMenuOpener final : public Component {
public:
    void Open();

private:
    LeaderboardMenuTab m_tab = LeaderboardMenuTab::Daily;
    LeaderboardOpener m_from = LeaderboardOpener::Result;

    COMPONENT(LeaderboardMenuOpener, Component, (m_tab, m_from), (Open))
};

}  // namespace Tandwick
