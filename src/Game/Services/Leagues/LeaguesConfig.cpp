/*
 * Looks leagues up by level, turning a level that counts from 1 into an index that counts from 0,
 * and checks the loaded data that these lookups rest on.
 */
#include "Game/Services/Leagues/LeaguesConfig.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Log.h"
#include "Modules/ServiceLocator/PersistentServices.h"

namespace Tandwick {

REGISTER_ASSET(LeaguesConfig);

const LeaguesConfig& LeaguesConfig::instance() {
    const auto* loaded = Services::TryGet<LeaguesConfig>();
    return loaded ? *loaded : Services::LoadConfig<LeaguesConfig>();
}

const LeagueInfo* LeaguesConfig::GetLeagueInfo(int leagueLevel) const {
    if (leagueLevel < 1 || leagueLevel > GetLeaguesCount()) {
        Log::Error("Invalid league level: {}", leagueLevel);
        return nullptr;
    }
    return &leagues[leagueLevel - 1];
}

// With five leagues, level 0 gives the first icon and level 9 the fifth. The clamp needs at least
// one icon, which Validate demands.
const Asset<Sprite>& LeaguesConfig::GetLeagueIcon(int leagueLevel) const {
    return icons[std::clamp(leagueLevel, 1, static_cast<int>(icons.size())) - 1];
}

void LeaguesConfig::Validate() const {
    if (leagues.empty() || GetLeaguesCount() > kMostLeagues || icons.size() != leagues.size()) {
        throw std::invalid_argument(fmt::format("There must be 1 to {} leagues, and an icon for each", kMostLeagues));
    }
    // Boards and stats share one set, so a name that serves as a board cannot serve as a stat
    // either, in the same league or another.
    std::set<std::string> names{""};
    for (const LeagueInfo& league : leagues) {
        if (!names.insert(league.LeaderboardName).second || !names.insert(league.StatName).second) {
            throw std::invalid_argument("Each league needs a board and a stat of its own");
        }
        if (league.PromotedPlayerPercent < 0.0f || league.PromotedPlayerPercent > 1.0f) {
            throw std::invalid_argument("promotedPlayerPercent is a share, from 0 to 1");
        }
    }
}

}  // namespace Tandwick
