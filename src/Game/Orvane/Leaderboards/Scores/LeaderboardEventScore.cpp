/*
 * Turns a live event run into one number that a board can compare, and back. Points fall with time
 * and rise with stars, and they sit above the star count in the raw value, so the stars only break
 * ties. Decoding works the time out again from the points and the price of a star.
 */
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"

#include <algorithm>

#include "Engine/Core/Math.h"
#include "Game/Events/EventLevels/EventRun.h"
#include "Game/Events/EventsConfig.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Orvane/Leaderboards/Scores/ILeaderboardScore.h"

namespace Tandwick {
namespace {

// The two fields fill the low 22 bits, so a raw value is never negative and needs no sign flip.
constexpr ScoreField kPoints{.shift = 6, .bits = 16};
constexpr ScoreField kStars{.shift = 0, .bits = 6};
constexpr float kShortestRun = 0.1f;
constexpr float kPointsLostPerSecond = 100.0f;

}  // namespace

LeaderboardEventScore LeaderboardEventScore::CreateFromLevelData(const EventRun& run, const EventsConfig& config) {
    return {run.GetLevelSequenceTimeSpend(), run.GetLevelSequenceCollectedStars(), config.pointsForStar()};
}

LeaderboardEventScore LeaderboardEventScore::CreateFromBestSequenceResultData(const GameProgress& progress,
                                                                              const EventsConfig& config) {
    const auto& event = progress.eventData.current;
    if (!event) {
        return {};
    }
    const LevelSequenceData& best = event->bestLevelSequenceResult;
    return {best.totalTime, best.stars, config.pointsForStar()};
}

float LeaderboardEventScore::CalculateTotalScore(float time, int stars, int pointsForStar) {
    constexpr float kMost = kMaxPointsForLevelDuration;
    return std::clamp(kMost - time * kPointsLostPerSecond, 0.0f, kMost) + static_cast<float>(stars * pointsForStar);
}

int LeaderboardEventScore::EncodeRawScore(float sequenceTime, int starsCollected, int pointsForStar) {
    // The negated test turns away NaN as well as runs under a tenth of a second.
    if (!(sequenceTime >= kShortestRun)) {
        throw std::out_of_range(fmt::format("Total time must be ≥ 0 and ≤ {:g}", kDurationMaxValue));
    }
    // At 1038 a star the best run makes 24000 + 40 * 1038 = 65520, within the 65535 that 16 bits
    // hold. At a higher price the clamp below can make the top runs tie on points.
    if (pointsForStar > kMaxPointsPerStarSupported) {
        Log::Warning(
            "[LeaderboardEventScore] pointsForStar={} too big {} bits. Max: {}. Max Score = {} until bits: {}.",
            pointsForStar, kPoints.bits, kMaxPointsPerStarSupported,
            kMaxPointsForLevelDuration + kMaxStars * pointsForStar, kPoints.Max());
    }
    const int stars = std::clamp(starsCollected, 0, kMaxStars);
    const int points =
        std::clamp(RoundToInt(CalculateTotalScore(sequenceTime, stars, pointsForStar)), 0, kPoints.Max());
    return static_cast<int>(kPoints.Pack(points, "Score") | kStars.Pack(stars, "Stars"));
}

// Undoes the points formula: 23000 points with 10 stars at 500 give 5000 - 23000 + 24000 = 6000
// points lost, so 60 seconds. A run longer than 240 seconds comes back as 240.
LeaderboardEventScore::Decoded LeaderboardEventScore::DecodeRawScore(std::int64_t encoded, int pointsForStar) {
    const auto word = static_cast<std::uint32_t>(encoded);
    const int stars = kStars.Read(word);
    const int score = kPoints.Read(word);
    const auto pointsLost = static_cast<float>(stars * pointsForStar - score + kMaxPointsForLevelDuration);
    return {stars, score, std::clamp(pointsLost / kPointsLostPerSecond, 0.0f, kDurationMaxValue)};
}

bool LeaderboardEventScore::isEmpty() const {
    return totalSequenceTimeSec < kShortestRun;
}

// Without the check, a time of zero would earn the full 24000 points.
int LeaderboardEventScore::humanReadableScore() const {
    return isEmpty() ? 0 : RoundToInt(TestCalculateTotalScore());
}

}  // namespace Tandwick
