#include "Game/Services/Friends/FriendsService.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

ILeaderboard& TodayBoard() {
    return Services::Get<OrvaneLeaderboards>().leaderboardTodayLevelCompleted();
}

}  // namespace

FriendsService::FriendsService()
    : m_scores({.tag = "[Friends]", .board = TodayBoard, .onFetched = [this] { ReportCount(); }}) {
    m_scores.InvalidateOnSocialChanges();
}

void FriendsService::ReportCount() const {
    auto* analytics = Services::TryGet<Analytics>();
    if (analytics && !list().empty()) {
        analytics->UpdateFriendsCount(static_cast<int>(list().size()));
    }
}

}  // namespace Tandwick
