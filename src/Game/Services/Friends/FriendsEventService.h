#pragma once

#include "Game/Services/Friends/FriendsScores.h"

namespace Tandwick {

/// The player's friends, with their raw scores on the live event's board.
class FriendsEventService final : public FriendsScores {
public:
    explicit FriendsEventService(ILeaderboard& eventBoard);
};

}  // namespace Tandwick
