#include "Game/Events/Quests/QuestTally.h"

#include <algorithm>

#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// Far beyond honest play. It keeps a forged count from overflowing the sums.
constexpr int kMostItems = 1'000'000'000;

}  // namespace

QuestTally QuestTally::Of(const std::vector<FriendLeaderboardModel>& friends) {
    const std::string& playerId = Services::Get<OrvaneController>().PlayerId();
    QuestTally tally;
    for (const FriendLeaderboardModel& each : friends) {
        if (each.rawScore > 0 && each.id != playerId) {
            ++tally.activeFriends;
            tally.friendsItems += std::min(*each.rawScore, kMostItems - tally.friendsItems);
        }
    }
    return tally;
}

}  // namespace Tandwick
