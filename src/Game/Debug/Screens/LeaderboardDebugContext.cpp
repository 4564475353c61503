#include "Game/Debug/Screens/LeaderboardDebugContext.h"

#include <limits>

#include "Engine/Core/Random.h"

namespace Tandwick {
namespace {

/// How far a drawn integer score may move from the one it starts from.
constexpr int kIntScoreStep = 100;
/// The largest final score that the level board's field holds; honest play ends at the level limit below it.
constexpr int kLargestLevelFinalScore = (1 << 14) - 1;
/// The largest streaks that the streak board's fields hold: far more days than the calendar has had.
constexpr int kLargestMedalStreak = (1 << 11) - 1;
constexpr int kLargestStreakTotal = (1 << 12) - 1;
constexpr int kAllWeekdays = (1 << LeaderboardWeeklyScore::kDaysInWeek) - 1;

/// A value in (value, limit], or `value` when there is none.
int DrawBetter(int value, int limit, RandomGenerator& random) {
    return value < limit ? random.Range(value + 1, limit + 1) : value;
}

/// A value in [0, value), or `value` when there is none.
int DrawWorse(int value, RandomGenerator& random) {
    return value > 0 ? random.Range(0, value) : value;
}

int Draw(int value, int limit, bool isBetter, RandomGenerator& random) {
    return isBetter ? DrawBetter(value, limit, random) : DrawWorse(value, random);
}

}  // namespace

int LeaderboardDebugContextIntScore::GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter,
                                                                   RandomGenerator& random) const {
    if (isBetter) {
        const int room = std::numeric_limits<int>::max() - initialScoreRaw;
        return DrawBetter(initialScoreRaw, initialScoreRaw + std::min(kIntScoreStep, room), random);
    }
    return initialScoreRaw > 0 ? random.Range(std::max(0, initialScoreRaw - kIntScoreStep), initialScoreRaw)
                               : initialScoreRaw;
}

int LeaderboardDebugContextIntScore::GenerateCheaterScoreRaw() const {
    return std::numeric_limits<int>::max();
}

/// Only the final score moves; the time and the league of the initial value stay.
int LeaderboardDebugContextLevelScore::GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter,
                                                                     RandomGenerator& random) const {
    const LeaderboardLevelScore::Decoded initial = LeaderboardLevelScore::DecodeRawScore(initialScoreRaw);
    const int limit = LeaderboardLevelScore::GetScoreLimit().finalScore();
    const int score = Draw(initial.score, std::max(limit, initial.score), isBetter, random);
    return score == initial.score ? initialScoreRaw
                                  : LeaderboardLevelScore::EncodeRawScore(score, initial.duration, initial.leagueLevel);
}

int LeaderboardDebugContextLevelScore::GenerateCheaterScoreRaw() const {
    return LeaderboardLevelScore::EncodeRawScore(kLargestLevelFinalScore, 0.0f, leaderboardScore.leagueLevel);
}

/// Boards rank streaks by their sum first. A better one adds regular days; a worse one loses regular days first.
int LeaderboardDebugContextStreak::GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter,
                                                                 RandomGenerator& random) const {
    const LeaderboardStreakScore initial = LeaderboardStreakScore::DecodeRawScore(initialScoreRaw);
    const int total = initial.regular + initial.medal;
    const int newTotal = Draw(total, kLargestStreakTotal, isBetter, random);
    if (newTotal == total) {
        return initialScoreRaw;
    }
    const int medal = std::min(initial.medal, newTotal);
    return LeaderboardStreakScore::EncodeRawScore(medal, newTotal - medal, initial.leagueLevel);
}

int LeaderboardDebugContextStreak::GenerateCheaterScoreRaw() const {
    return LeaderboardStreakScore::EncodeRawScore(kLargestMedalStreak, kLargestStreakTotal - kLargestMedalStreak,
                                                  leaderboardScore.leagueLevel);
}

/// The days stay; the points move within what a whole week can earn.
int LeaderboardDebugContextWeekly::GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter,
                                                                 RandomGenerator& random) const {
    const LeaderboardWeeklyScore initial = LeaderboardWeeklyScore::DecodeRawScore(initialScoreRaw);
    const int limit = LeaderboardWeeklyScore::GetScoreLimit().weeklyScore;
    const int score = Draw(initial.weeklyScore, std::max(limit, initial.weeklyScore), isBetter, random);
    return score == initial.weeklyScore ? initialScoreRaw
                                        : LeaderboardWeeklyScore::EncodeRawScore(score, initial.levelsCompletedMask);
}

int LeaderboardDebugContextWeekly::GenerateCheaterScoreRaw() const {
    return LeaderboardWeeklyScore::EncodeRawScore(2 * LeaderboardWeeklyScore::GetScoreLimit().weeklyScore,
                                                  kAllWeekdays);
}

}  // namespace Tandwick
