/*
 * Pairs two FriendsScores over the same quest board, one for each period, both asking for the
 * player's own row.
 */
#include "Game/Services/Friends/FriendsQuestService.h"

namespace Tandwick {
namespace {

// Failures are logged at Error here, above the default of Info.
FriendsScores::Source QuestSource(ILeaderboard& board, bool previous) {
    return {.tag = "[QuestFriends]",
            .board = board,
            .previous = previous,
            .withPlayer = true,
            .failureLevel = LogLevel::Error};
}

}  // namespace

FriendsQuestService::FriendsQuestService(ILeaderboard& questBoard)
    : m_current(QuestSource(questBoard, /*previous=*/false)), m_previous(QuestSource(questBoard, /*previous=*/true)) {
    m_current.InvalidateOnSocialChanges();
}

}  // namespace Tandwick
