#include "Game/Services/CompetitionServices.h"

#include "Engine/Core/Application.h"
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
    if (Application::IsAuthoring()) {
        Services::Emplace<ILeaguesService, EditorLeaguesServiceDecorator>();
    } else {
        Services::Emplace<ILeaguesService, LeaguesService>();
    }
    Services::Emplace<FriendRecommendService>();
    Services::Emplace<LeagueRewardsService>();
}

void RegisterLeaderboards() {
    Services::Emplace<OrvaneLeaderboards>();
}

}  // namespace Tandwick::CompetitionServices
