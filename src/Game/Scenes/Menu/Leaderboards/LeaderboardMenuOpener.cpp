/*
 * Turns a button press into an opened leaderboard screen, with a new visit record for each press.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuOpener.h"

#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuOpener);

void LeaderboardMenuOpener::Open() {
    // Presses during a scene load are dropped, not queued.
    if (Scenes::IsSomeSceneCurrentlyLoading()) {
        return;
    }
    const LeaderboardEventParams record =
        m_from == LeaderboardOpener::Result ? LeaderboardEventParams::FromResult() : LeaderboardEventParams::FromMain();
    OpenLeaderboardMenu(m_tab, record);
}

}  // namespace Tandwick
