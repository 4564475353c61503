#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Graphics/Sprite.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

/// One league: its weekly board and what it takes to rise from it.
struct LeagueInfo {
    std::string LeaderboardName;
    std::string StatName;
    /// A season with fewer players does not count.
    int PlayerCountThreshold = 0;
    /// The share of the board, from the top and from 0 to 1, that passes a season.
    float PromotedPlayerPercent = 0.1f;
    TextId LeagueNameIdentifier;

    RECORD(LeagueInfo,
           ((LeaderboardName, "leaderboardName"), (StatName, "statName"),
            (PlayerCountThreshold, "playerCountThreshold"), (PromotedPlayerPercent, "promotedPlayerPercent"),
            (LeagueNameIdentifier, "leagueNameIdentifier")))
};

/// The leagues from the lowest up. Their levels count from 1.
struct LeaguesConfig {
    /// The raw scores have three bits for the level.
    static constexpr int kMostLeagues = 7;

    std::vector<LeagueInfo> leagues;
    std::vector<Asset<Sprite>> icons;

    static const LeaguesConfig& instance();

    int GetLeaguesCount() const { return static_cast<int>(leagues.size()); }
    /// Null, with an error in the log, for a level that no league has.
    const LeagueInfo* GetLeagueInfo(int leagueLevel) const;
    /// For such a level, the nearest league's.
    const Asset<Sprite>& GetLeagueIcon(int leagueLevel) const;

    void Validate() const;

    RECORD(LeaguesConfig, (leagues, icons))
};

}  // namespace Tandwick
