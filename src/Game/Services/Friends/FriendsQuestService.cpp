#include "Game/Services/Friends/FriendsQuestService.h"

#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

ILeaderboard& QuestBoard() {
    return Services::Get<OrvaneLeaderboards>().friendsQuestLeaderboard();
}

FriendsScores::Source QuestSource(bool previous) {
    return {.tag = "[QuestFriends]",
            .board = QuestBoard,
            .previous = previous,
            .withPlayer = true,
            .failureLevel = LogLevel::Error};
}

}  // namespace

FriendsQuestService::FriendsQuestService()
    : m_current(QuestSource(/*previous=*/false)), m_previous(QuestSource(/*previous=*/true)) {
    m_current.InvalidateOnSocialChanges();
}

}  // namespace Tandwick
