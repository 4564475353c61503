#include "Game/Services/CompetitionServices.h"

#include "Engine/Core/Application.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Friends/FriendRecommendService.h"
#include "Game/Services/Friends/FriendsEventService.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Game/Services/Friends/FriendsService.h"
#include "Game/Services/Leagues/LeagueRewardsService.h"
#include "Game/Services/Leagues/LeaguesService.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::CompetitionServices {

void RegisterFriendsAndLeagues() {
    Services::Emplace<IFriendsService, FriendsService>();
    Services::Emplace<FriendsEventService>();
    Services::Emplace<FriendsQuestService>();
    auto& player = Services::Get<PlayerProgress>();
    const ILeaguesService& leagues = Application::IsAuthoring()
                                         ? Services::Emplace<ILeaguesService, EditorLeaguesServiceDecorator>(player)
                                         : Services::Emplace<ILeaguesService, LeaguesService>(player);
    Services::Emplace<FriendRecommendService>();
    Services::Emplace<LeagueRewardsService>(leagues, player);
}

void RegisterLeaderboards() {
    Services::Emplace<OrvaneLeaderboards>();
}

}  // namespace Tandwick::CompetitionServices
