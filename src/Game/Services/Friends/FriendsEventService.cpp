/*
 * Binds FriendsScores to the event board and drops its rows on social changes.
 */
#include "Game/Services/Friends/FriendsEventService.h"

namespace Tandwick {

FriendsEventService::FriendsEventService(ILeaderboard& eventBoard)
    : FriendsScores({.tag = "[EventFriends]", .board = eventBoard}) {
    InvalidateOnSocialChanges();
}

}  // namespace Tandwick
