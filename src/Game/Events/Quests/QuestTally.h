#pragma once

#include <vector>

#include "Game/Services/Friends/FriendsScores.h"

namespace Tandwick {

/// What the player's friends have brought to a quest.
struct QuestTally {
    /// Those who have collected anything.
    int activeFriends = 0;
    int friendsItems = 0;

    static QuestTally Of(const std::vector<FriendLeaderboardModel>& friends);

    /// The player is always one of them.
    int activePlayers() const { return activeFriends + 1; }
};

}  // namespace Tandwick
