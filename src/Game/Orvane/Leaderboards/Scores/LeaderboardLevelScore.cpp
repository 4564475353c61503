/*
 * Packs a result of a daily level into one 32-bit value and reads it back. Questions about the
 * score go to a LevelScoreRecord built on the spot, so the scoring rules stay there and this code
 * handles the bits. The sign bit is flipped after packing, because the score reaches bit 31 and a
 * signed comparison would otherwise put the highest scores last.
 */
#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"

#include "Engine/Core/Math.h"
#include "Game/GameProgress/LevelScoreRecord.h"
#include "Game/Orvane/Leaderboards/Scores/ILeaderboardScore.h"

namespace Tandwick {
namespace {

constexpr ScoreField kScore{.shift = 18, .bits = 14};
constexpr ScoreField kHundredths{.shift = 4, .bits = 14};
constexpr ScoreField kLeague{.shift = 1, .bits = 3};
constexpr float kLongestDuration = 163.83f;

// The league is dropped here, so it has no say in the scores or in isEmpty.
LevelScoreRecord ToRecord(const LeaderboardLevelScore& score) {
    return {score.starsCollected, score.completionTime, score.attempts, score.crownEarned};
}

int ToHundredths(float duration) {
    if (!(duration >= 0.0f)) {
        throw std::out_of_range("Duration must be in range 0 to 163.83");
    }
    // The clamp keeps the value within 14 bits: 163.83 seconds is 16383 hundredths, the largest
    // that fits.
    if (duration >= kLongestDuration) {
        Log::Warning("[Game.LeaderboardLevelScore] Duration must be in range 0 to 163.83, either it will be clamped");
        return kHundredths.Max();
    }
    return RoundToInt(duration * 100.0f);
}

}  // namespace

LeaderboardLevelScore LeaderboardLevelScore::FromLevelScore(const LevelScoreRecord& levelScore, int leagueLevel) {
    return {levelScore.starsCollected, levelScore.completionTime, levelScore.attempts, levelScore.crownEarned,
            leagueLevel};
}

LeaderboardLevelScore LeaderboardLevelScore::GetScoreLimit() {
    return {.starsCollected = 10, .attempts = 1, .crownEarned = true, .leagueLevel = kLeague.Max()};
}

// Score 1000, 12.34 seconds and league 3 give 262144000 + 19744 + 6 = 262163750, which the flip
// turns into -1885319898. A score above 16383, a league above 7 or a negative duration throws.
int LeaderboardLevelScore::EncodeRawScore(int score, float duration, int level) {
    std::uint32_t word = kScore.Pack(score, "Score");
    word |= kHundredths.Pack(ToHundredths(duration), "Duration");
    word |= kLeague.Pack(level, "Level");
    return Reinterpret::UIntAsInt(word);
}

// Reads only the low 32 bits. Stars, attempts and crown cannot be had back, only the score that
// they led to.
LeaderboardLevelScore::Decoded LeaderboardLevelScore::DecodeRawScore(std::int64_t rawScore) {
    const std::uint32_t word = Reinterpret::IntAsUInt(static_cast<std::int32_t>(rawScore));
    return {kScore.Read(word), static_cast<float>(kHundredths.Read(word)) / 100.0f, kLeague.Read(word)};
}

int LeaderboardLevelScore::scoreStars() const {
    return ToRecord(*this).scoreStars();
}

int LeaderboardLevelScore::scoreTime() const {
    return ToRecord(*this).scoreTime();
}

int LeaderboardLevelScore::scoreAttempts() const {
    return ToRecord(*this).scoreAttempts();
}

int LeaderboardLevelScore::finalScore() const {
    return ToRecord(*this).finalScore();
}

bool LeaderboardLevelScore::isEmpty() const {
    return ToRecord(*this).isEmpty();
}

}  // namespace Tandwick
