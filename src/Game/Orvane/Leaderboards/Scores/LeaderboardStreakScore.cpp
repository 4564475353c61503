/*
 * Packs the sum of two win streaks, the medal streak and the league into one word, and gets the
 * regular streak back by subtraction. Bit 31 is clear before the sign flip, so each packed value
 * is negative.
 */
#include "Game/Orvane/Leaderboards/Scores/LeaderboardStreakScore.h"

#include <cmath>
#include <utility>

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Leaderboards/Scores/ILeaderboardScore.h"

namespace Tandwick {
namespace {

constexpr ScoreField kTotal{.shift = 19, .bits = 12};
constexpr ScoreField kMedal{.shift = 8, .bits = 11};
constexpr ScoreField kLeague{.shift = 5, .bits = 3};
/// Today itself, and a day of grace.
constexpr int kSpareDays = 2;

}  // namespace

LeaderboardStreakScore LeaderboardStreakScore::CreateFromProgress(const GameProgress& progress,
                                                                  const LevelPackRegistry& registry, DateTime now) {
    return {GetWinStreakCurrentDaily(progress, registry, now).days,
            GetWinStreakCurrentMedals(progress, registry, now).days, progress.leagueLevel};
}

LeaderboardStreakScore LeaderboardStreakScore::GetScoreLimit(const LevelPackRegistry& registry,
                                                             const LevelDescription& today) {
    const TimeSpan age = today.levelDate() - registry.GetFirstLevelPack().GetFirstLevel().levelDate();
    // Part of a day counts as a whole one; 100 days since the first level allow 102 for either
    // streak.
    const int days = static_cast<int>(std::ceil(static_cast<float>(age.TotalDays()))) + kSpareDays;
    return {.regular = days, .medal = days};
}

// The medal streak comes first here but second in the struct. Medal 3, regular 5 and league 2 pack
// to (8 << 19) + (3 << 8) + (2 << 5) = 4195136, which is -2143288512 after the flip.
int LeaderboardStreakScore::EncodeRawScore(int medalStreak, int regularStreak, int leagueLevel) {
    std::uint32_t word = kMedal.Pack(medalStreak, "Medal streak");
    word |= kTotal.Pack(medalStreak + regularStreak, "Score");
    word |= kLeague.Pack(leagueLevel, "Level");
    return Reinterpret::UIntAsInt(word);
}

LeaderboardStreakScore LeaderboardStreakScore::DecodeRawScore(std::int64_t rawScore) {
    const std::uint32_t word = Reinterpret::IntAsUInt(static_cast<std::int32_t>(rawScore));
    return {kTotal.Read(word) - kMedal.Read(word), kMedal.Read(word), kLeague.Read(word)};
}

bool LeaderboardStreakScore::IsWellFormed(std::int64_t rawScore) {
    // Decoding keeps only 32 bits, so wider values are refused before it.
    if (!std::in_range<std::int32_t>(rawScore)) {
        return false;
    }
    const LeaderboardStreakScore streaks = DecodeRawScore(rawScore);
    // Packing again does not show a total below the medal streak: total 3 with medal 5 decodes to
    // regular -2 and packs to the same bits. It does show set bits that belong to no field, since
    // those come back clear.
    return streaks.regular >= 0 && streaks.leaderboardRawScore() == rawScore;
}

}  // namespace Tandwick
