#include "Game/Services/Friends/FriendsEventService.h"

#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

ILeaderboard& EventBoard() {
    return Services::Get<OrvaneLeaderboards>().leaderboardEvent();
}

}  // namespace

FriendsEventService::FriendsEventService() : FriendsScores({.tag = "[EventFriends]", .board = EventBoard}) {
    InvalidateOnSocialChanges();
}

}  // namespace Tandwick
