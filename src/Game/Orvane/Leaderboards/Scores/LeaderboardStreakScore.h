#pragma once

#include <cstdint>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Fields.h"

namespace Tandwick {

class GameProgress;
class LevelDescription;
class LevelPackRegistry;

/// A player's two win streaks. Raw values order by their sum, then the medal streak, then league, and are negative.
struct LeaderboardStreakScore {
    int regular = 0;
    int medal = 0;
    int leagueLevel = 0;

    /// The current streaks at the time `now`.
    static LeaderboardStreakScore CreateFromProgress(const GameProgress& progress, const LevelPackRegistry& registry,
                                                     DateTime now);
    /// The longest streaks that the calendar allows by the day of `today`.
    static LeaderboardStreakScore GetScoreLimit(const LevelPackRegistry& registry, const LevelDescription& today);

    static int EncodeRawScore(int medalStreak, int regularStreak, int leagueLevel);
    static LeaderboardStreakScore DecodeRawScore(std::int64_t rawScore);
    /// Whether `rawScore` is what the packing makes of some streaks: no medal streak longer than the total, and the
    /// bits that the packing leaves clear are clear. A board's plain order says nothing of this.
    static bool IsWellFormed(std::int64_t rawScore);

    bool isEmpty() const { return regular <= 0 && medal <= 0; }
    int leaderboardRawScore() const { return EncodeRawScore(medal, regular, leagueLevel); }
    int humanReadableScore() const { return regular + medal; }

    bool operator==(const LeaderboardStreakScore&) const = default;

    RECORD(LeaderboardStreakScore, (regular, medal, leagueLevel))
};

}  // namespace Tandwick
