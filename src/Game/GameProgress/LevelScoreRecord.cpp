#include "Game/GameProgress/LevelScoreRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tandwick {
namespace {

constexpr float kShortestTry = 0.1f;
constexpr int kPointsPerStar = 500;
constexpr float kTimePoints = 6000.0f;
constexpr float kPointsLostPerSecond = 100.0f;
constexpr int kRewardedAttempts = 100;
constexpr int kPointsPerSpareAttempt = 50;

/// A record read from the disk or the cloud may hold any count: its points saturate rather than overflow.
int Saturate(std::int64_t points) {
    return static_cast<int>(
        std::clamp<std::int64_t>(points, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool LevelScoreRecord::isEmpty() const {
    return starsCollected == 0 && completionTime < kShortestTry && attempts <= 0;
}

int LevelScoreRecord::scoreStars() const {
    return Saturate(std::int64_t{starsCollected} * kPointsPerStar);
}

int LevelScoreRecord::scoreTime() const {
    // Every device must agree to the point: two roundings in single precision, then halves go to the even neighbour.
    const float points = completionTime * -kPointsLostPerSecond + kTimePoints;
    return points > 0.0f ? static_cast<int>(std::lrint(points)) : 0;
}

int LevelScoreRecord::scoreAttempts() const {
    const int failedAttempts = std::clamp(attempts, 1, kRewardedAttempts + 1) - 1;
    return crownEarned ? (kRewardedAttempts - failedAttempts) * kPointsPerSpareAttempt : 0;
}

int LevelScoreRecord::finalScore() const {
    if (isEmpty()) {
        return 0;
    }
    const std::int64_t sum = std::int64_t{scoreStars()} + scoreTime() + scoreAttempts();
    return std::max(Saturate(sum), 0);
}

void LevelScoreRecord::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this,
                      {{"isEmpty", isEmpty()},
                       {"scoreStars", scoreStars()},
                       {"scoreTime", scoreTime()},
                       {"scoreAttempts", scoreAttempts()},
                       {"finalScore", finalScore()}});
}

}  // namespace Tandwick
