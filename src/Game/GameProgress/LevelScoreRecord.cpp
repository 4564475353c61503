#include "Game/GameProgress/LevelScoreRecord.h"

#include <algorithm>
#include <cmath>

namespace Tandwick {
namespace {

constexpr float kShortestTry = 0.1f;
constexpr int kPointsPerStar = 500;
constexpr float kTimePoints = 6000.0f;
constexpr float kPointsLostPerSecond = 100.0f;
constexpr int kRewardedAttempts = 100;
constexpr int kPointsPerSpareAttempt = 50;

}  // namespace

bool LevelScoreRecord::isEmpty() const {
    return starsCollected == 0 && completionTime < kShortestTry && attempts <= 0;
}

int LevelScoreRecord::scoreStars() const {
    return starsCollected * kPointsPerStar;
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
    return isEmpty() ? 0 : std::max(scoreStars() + scoreTime() + scoreAttempts(), 0);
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
