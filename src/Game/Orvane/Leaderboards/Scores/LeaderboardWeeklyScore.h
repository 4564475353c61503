#pragma once

#include <cstdint>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Fields.h"

namespace Tandwick {

class GameProgress;
class LevelDescription;

/// A player's week in their league. The last three decimal digits of the raw value are the days, the rest the score.
struct LeaderboardWeeklyScore {
    static constexpr int kDaysInWeek = 7;

    /// The days whose level was completed on time: Monday is bit 0 and Sunday bit 6.
    int levelsCompletedMask = 0;
    /// The sum of the best scores of those levels.
    int weeklyScore = 0;

    /// From Monday's level to `today`.
    static LeaderboardWeeklyScore CreateFromProgress(const GameProgress& progress, const LevelDescription& today);
    /// The best that honest play can reach in the first days of a week.
    static LeaderboardWeeklyScore GetScoreLimit(int dayNumber = kDaysInWeek);

    static int EncodeRawScore(int score, int levelsMask);
    /// Any value decodes; see isValid.
    static LeaderboardWeeklyScore DecodeRawScore(std::int64_t rawScore);
    /// Monday is 0.
    static int DayOfWeekToIndex(DayOfWeek day);
    static int SetMaskWithDay(int value, DayOfWeek day);

    bool IsDayCompleted(int dayIndex) const;
    int daysCompleted() const;
    /// It has both days and points, as every week that was played does.
    bool isValid() const { return levelsCompletedMask > 0 && weeklyScore > 0; }

    bool isEmpty() const { return levelsCompletedMask <= 0 && weeklyScore <= 0; }
    int leaderboardRawScore() const { return EncodeRawScore(weeklyScore, levelsCompletedMask); }
    int humanReadableScore() const { return weeklyScore; }

    bool operator==(const LeaderboardWeeklyScore&) const = default;

    RECORD(LeaderboardWeeklyScore, (levelsCompletedMask, weeklyScore))
};

}  // namespace Tandwick
