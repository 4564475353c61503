#pragma once

#include <cstdint>

#include "Engine/Data/Fields.h"

namespace Tandwick {

struct LevelScoreRecord;

/// One result of today's level. Raw values order by final score, then time, then league, and are often negative.
struct LeaderboardLevelScore {
    /// What a raw value still tells.
    struct Decoded {
        int score = 0;
        /// Seconds, to the hundredth.
        float duration = 0.0f;
        int leagueLevel = 0;
    };

    int starsCollected = 0;
    /// Seconds.
    float completionTime = 0.0f;
    int attempts = 0;
    bool crownEarned = false;
    int leagueLevel = 0;

    static LeaderboardLevelScore FromLevelScore(const LevelScoreRecord& levelScore, int leagueLevel);
    /// The best that honest play can reach.
    static LeaderboardLevelScore GetScoreLimit();

    /// A duration that is too long is clamped.
    static int EncodeRawScore(int score, float duration, int level);
    static Decoded DecodeRawScore(std::int64_t rawScore);
    static float ExtractTime(std::int64_t rawScore) { return DecodeRawScore(rawScore).duration; }

    int scoreStars() const;
    int scoreTime() const;
    int scoreAttempts() const;
    int finalScore() const;

    bool isEmpty() const;
    int leaderboardRawScore() const { return EncodeRawScore(finalScore(), completionTime, leagueLevel); }
    int humanReadableScore() const { return finalScore(); }

    RECORD(LeaderboardLevelScore, (starsCollected, completionTime, attempts, crownEarned, leagueLevel))
};

}  // namespace Tandwick
