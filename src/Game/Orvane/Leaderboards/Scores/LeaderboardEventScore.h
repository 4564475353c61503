#pragma once

#include <cstdint>

#include "Engine/Data/Fields.h"

namespace Tandwick {

class EventRun;
class EventsConfig;
class GameProgress;

/// One run through the levels of a live event. Raw values order by points, then stars.
struct LeaderboardEventScore {
    /// What a raw value still tells.
    struct Decoded {
        int stars = 0;
        int score = 0;
        /// Right only at the price of a star that it was packed with.
        float totalTimeSec = 0.0f;
    };

    static constexpr int kDefaultStarPrice = 500;
    static constexpr int kMaxPointsForLevelDuration = 24000;
    /// The seconds after which time earns no points.
    static constexpr float kDurationMaxValue = 240.0f;
    static constexpr int kMaxStars = 40;
    /// The highest price of a star at which the best run still fits.
    static constexpr int kMaxPointsPerStarSupported = 1038;
    /// No honest run is faster.
    static constexpr float kMinTimeForSequence = 10.0f;

    float totalSequenceTimeSec = 0.0f;
    int totalStars = 0;
    int pointsForStar = 0;

    /// The run that is being played.
    static LeaderboardEventScore CreateFromLevelData(const EventRun& run, const EventsConfig& config);
    /// The best run of the stored event; empty when there is none.
    static LeaderboardEventScore CreateFromBestSequenceResultData(const GameProgress& progress,
                                                                  const EventsConfig& config);
    static LeaderboardEventScore GetScoreLimit() { return {kMinTimeForSequence, kMaxStars, kDefaultStarPrice}; }

    static float CalculateTotalScore(float time, int stars, int pointsForStar);
    static int EncodeRawScore(float sequenceTime, int starsCollected, int pointsForStar);
    static Decoded DecodeRawScore(std::int64_t encoded, int pointsForStar = kDefaultStarPrice);
    static float ExtractTime(std::int64_t rawScore) { return DecodeRawScore(rawScore).totalTimeSec; }

    /// Not rounded.
    float TestCalculateTotalScore() const {
        return CalculateTotalScore(totalSequenceTimeSec, totalStars, pointsForStar);
    }

    bool isEmpty() const;
    int leaderboardRawScore() const { return EncodeRawScore(totalSequenceTimeSec, totalStars, pointsForStar); }
    int humanReadableScore() const;

    RECORD(LeaderboardEventScore, (totalSequenceTimeSec, totalStars, pointsForStar))
};

}  // namespace Tandwick
