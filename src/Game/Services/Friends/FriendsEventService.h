#pragma once

#include "Game/Services/Friends/FriendsScores.h"

namespace Tandwick {

/// The player's friends, with their raw scores in the live event.
class FriendsEventService final : public FriendsScores {
public:
    FriendsEventService();
};

}  // namespace Tandwick
