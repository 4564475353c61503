/*
 * Builds the services in the order of their dependencies and hands each to the service locator.
 * The leagues come before the boards, which take them, and the boards before the three friends
 * services that each take one leaderboard from them. The results service needs the events, the
 * quest friends and the leagues, so it stands last.
 */
#include "Game/Services/CompetitionServices.h"

#include "Engine/Core/Application.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Friends/FriendRecommendService.h"
#include "Game/Services/Friends/FriendsEventService.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Game/Services/Friends/FriendsService.h"
#include "Game/Services/Leagues/LeagueRewardsService.h"
#include "Game/Services/Leagues/LeaguesService.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Modules/ServiceLocator/Services.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick::CompetitionServices {

// PlayerProgress, LevelPackRegistry and the Orvane platform are fetched here, not made, so they
// have to be registered beforehand.
void Register(LiveEventsManager& events) {
    auto& player = Services::Get<PlayerProgress>();
    // Both variants are registered as ILeaguesService, so the code below is the same for either.
    ILeaguesService& leagues = Application::IsAuthoring()
                                   ? Services::Emplace<ILeaguesService, EditorLeaguesServiceDecorator>(player)
                                   : Services::Emplace<ILeaguesService, LeaguesService>(player);
    auto& boards = Services::Emplace<OrvaneLeaderboards>(events, player, Services::Get<LevelPackRegistry>(),
                                                         Services::Get<Orvane::IPlatform>(), leagues);
    Services::Emplace<IFriendsService, FriendsService>(boards.leaderboardTodayLevelCompleted());
    Services::Emplace<FriendsEventService>(boards.leaderboardEvent());
    auto& questFriends = Services::Emplace<FriendsQuestService>(boards.friendsQuestLeaderboard());
    Services::Emplace<FriendRecommendService>();
    Services::Emplace<LeagueRewardsService>(leagues, player);
    Services::Emplace<LiveEventsResultService>(events, player, questFriends, leagues);
}

}  // namespace Tandwick::CompetitionServices
