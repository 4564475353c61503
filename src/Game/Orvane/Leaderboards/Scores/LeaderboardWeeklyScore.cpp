/*
 * Adds up the best scores of a week by walking back from today's level to Monday's, and keeps the
 * sum and a mask of the days in one decimal number. The score is the larger part, so the mask only
 * decides between equal scores.
 */
#include "Game/Orvane/Leaderboards/Scores/LeaderboardWeeklyScore.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"
#include "Modules/Utility/Bits.h"

namespace Tandwick {
namespace {

constexpr std::int64_t kMaskDigits = 1000;

}  // namespace

LeaderboardWeeklyScore LeaderboardWeeklyScore::CreateFromProgress(const GameProgress& progress,
                                                                  const LevelDescription& today) {
    // A copy, since the loop below moves it back one level at a time.
    std::optional level = today;
    if (!level->isValid()) {
        Log::Error("Some error happened during the weekly score calculation.");
        return {};
    }

    LeaderboardWeeklyScore week;
    while (level) {
        const DayOfWeek day = level->levelDate().DayOfWeek();
        const LevelRecord* record = progress.TryGetLevelProgress(level->levelDate());
        if (record && record->daily.completed) {
            week.weeklyScore += record->bestScore.finalScore();
            week.levelsCompletedMask = SetMaskWithDay(week.levelsCompletedMask, day);
        }
        // Monday is counted before the loop stops. Running out of earlier levels ends it too.
        level = day == DayOfWeek::Monday ? std::nullopt : level->TryGetPreviousLevel();
    }
    return week;
}

LeaderboardWeeklyScore LeaderboardWeeklyScore::GetScoreLimit(int dayNumber) {
    // Three days give mask 7, Monday to Wednesday, and three times the best level score.
    return {(1 << dayNumber) - 1, dayNumber * LeaderboardLevelScore::GetScoreLimit().finalScore()};
}

int LeaderboardWeeklyScore::EncodeRawScore(int score, int levelsMask) {
    // Monday and Wednesday with 1500 points make 5 + 1500 * 1000 = 1500005. The sum is done in 64
    // bits, so a score above 2147483 is found not to fit instead of overflowing.
    const std::int64_t raw = levelsMask % kMaskDigits + score * kMaskDigits;
    if (!std::in_range<int>(raw)) {
        throw std::out_of_range(fmt::format("A weekly score of {} is too large", score));
    }
    return static_cast<int>(raw);
}

LeaderboardWeeklyScore LeaderboardWeeklyScore::DecodeRawScore(std::int64_t rawScore) {
    // Division rounds towards zero, so a negative raw value gives no positive part and fails
    // isValid.
    return {static_cast<int>(rawScore % kMaskDigits), static_cast<int>(rawScore / kMaskDigits)};
}

int LeaderboardWeeklyScore::DayOfWeekToIndex(DayOfWeek day) {
    // Moves Sunday from 0 to 6 and Monday from 1 to 0.
    return (static_cast<int>(day) + kDaysInWeek - 1) % kDaysInWeek;
}

int LeaderboardWeeklyScore::SetMaskWithDay(int value, DayOfWeek day) {
    return SetBitTo1(value, DayOfWeekToIndex(day));
}

bool LeaderboardWeeklyScore::IsDayCompleted(int dayIndex) const {
    return IsBitSet(levelsCompletedMask, dayIndex);
}

int LeaderboardWeeklyScore::daysCompleted() const {
    // A decoded mask can be as high as 999; 511, say, has nine bits set and still counts as seven
    // days.
    return std::min(BitsCount(levelsCompletedMask), kDaysInWeek);
}

}  // namespace Tandwick
