/*
 * Holds a FriendsScores for today's board and reports the friend count after a successful fetch.
 */
#include "Game/Services/Friends/FriendsService.h"

#include "Game/Analytics/Analytics.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

// The hook runs once the new rows are stored, so list() is already up to date.
FriendsService::FriendsService(ILeaderboard& todayBoard)
    : m_scores({.tag = "[Friends]", .board = todayBoard, .onFetched = [this] { ReportCount(); }}) {
    m_scores.InvalidateOnSocialChanges();
}

void FriendsService::ReportCount() const {
    auto* analytics = Services::TryGet<Analytics>();
    if (analytics && !list().empty()) {
        analytics->UpdateFriendsCount(static_cast<int>(list().size()));
    }
}

}  // namespace Tandwick
