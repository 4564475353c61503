#pragma once

/// The services through which a player measures up to others. The live events come between the two steps.
namespace Tandwick::CompetitionServices {

void RegisterFriendsAndLeagues();
void RegisterLeaderboards();

}  // namespace Tandwick::CompetitionServices
