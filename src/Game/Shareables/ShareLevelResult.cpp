/*
 * Builds share texts as lists of lines, puts them under the hashtag and hands them to the
 * platform's share sheet. Share and ShareStreak go through ShareResult, which also reports the
 * screen and the level to analytics, while ShareStatistics opens the sheet directly and reports
 * another event. Streaks come from the loaded leaderboard if the player has a row there, otherwise
 * from the caller's cached numbers. Lines with nothing to tell, such as a score of zero or an
 * unset rank, are left out.
 */
#include "Game/Shareables/ShareLevelResult.h"

#include <fmt/ranges.h>

#include <boost/algorithm/string/replace.hpp>

#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerStatistics.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Platform/Orvane/IPlatform.h"

namespace Tandwick {

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kHashtag = "#TandwickDaily";
constexpr float kShortestTimeShown = 0.01f;

std::string UnderHashtag(const Lines& lines) {
    return fmt::format("{}\n{}", kHashtag, fmt::join(lines, "\n"));
}

void OpenShareSheet(const std::string& text) {
    Log::Info("{}", text);
    Services::Get<Orvane::IPlatform>().ShowShareModal({.message = text, .url = ""});
}

// Adds a closing line break, which UnderHashtag does not: lines "a" and "b" become the hashtag,
// "a" and "b", each ended by a break.
void ShareResult(const std::string& screenName, const LevelDescription& level, const Lines& lines) {
    OpenShareSheet(UnderHashtag(lines) + "\n");
    Services::Get<Analytics>().OnLevelResultShared(screenName, level);
}

// A count of exactly 1 picks the first-try sentence, which takes no number; any other count, 0
// included, is formatted into the other one. The hint flag chooses the wording of both.
std::string AttemptsLine(const LevelRecord& record) {
    const int attempts = record.attemptsBeforeTenStarsOneTry;
    const char* firstTry = record.hintUsed ? "SHAREABLE_FIRST_TRY_WITH_HINTS" : "SHAREABLE_FIRST_TRY_NO_HINTS";
    const char* tries = record.hintUsed ? "SHAREABLE_TRIES_AMOUNT_WITH_HINTS" : "SHAREABLE_TRIES_AMOUNT_NO_HINTS";
    std::string line = attempts == 1 ? Localization::GetTranslation(firstTry) : Localization::Format(tries, attempts);
    // The symbol is part of the translated text, so it is swapped after formatting; a translation
    // without it stays unchanged.
    if (record.any.crownCollected()) {
        boost::replace_all(line, "🔄", "👑");
    }
    return line;
}

/// What a board holds right now; a board that nobody is on while it is loading, or if that failed.
template <class Board>
LeaderboardStanding LoadedStanding(Board& (OrvaneLeaderboards::*board)()) {
    // A service that is not there counts as an empty board too, so callers need no check of their
    // own.
    auto* boards = Services::TryGet<OrvaneLeaderboards>();
    if (!boards) {
        return {};
    }
    const LeaderboardService& service = (boards->*board)().service();
    return service.IsSynced() && !service.info().error ? service.info() : LeaderboardStanding{};
}

// Without a positive rank there is no place to name, and without players nothing to take the
// percentage of, so no line is added.
void AddRankLine(Lines& lines, const LeaderboardStanding& standing) {
    if (standing.self.rank > 0 && standing.totalPlayersCount > 0) {
        lines.push_back(
            Localization::Format("SHAREABLE_STATISTICS_RANK", standing.self.rank, standing.progressPercentage()));
    }
}

}  // namespace

bool ShareLevelResult::Share(const std::string& screenName, const LevelDescription& level,
                             const GameProgress& progress) {
    // The date is asked for only if the level is valid. An invalid level gives a null record and
    // leaves by the same exit as one not completed, before anything is opened or reported.
    const LevelRecord* record = level.isValid() ? progress.TryGetLevelProgress(level.levelDate()) : nullptr;
    if (!record || !record->any.completed) {
        return false;
    }
    // Time and score are taken from this one record, while stars, completion and the crown are
    // read from record->any.
    const LevelScoreRecord& best = record->bestScore;
    Lines lines{"🧩 " + LocalizedDateComponent::ToMonthDayString(level.levelDate()),
                fmt::format("⭐ {}/{}", record->any.starsCollected, record->any.starsTotal)};
    if (!best.isEmpty() && best.completionTime > kShortestTimeShown) {
        lines.push_back("⏲️ " + TimeSpanLocalization::ToLocalizedSeconds(best.completionTime));
    }
    lines.push_back(AttemptsLine(*record));
    // A practice level shows no score even if one is recorded. Elsewhere only zero is dropped; a
    // negative score would be shown.
    if (!level.isPractice() && best.finalScore() != 0) {
        lines.push_back(fmt::format("🏆 {}", best.finalScore()));
    }
    ShareResult(screenName, level, lines);
    return true;
}

// Streaks of zero are shared as well, so the result is true in every case.
bool ShareLevelResult::ShareStreak(const std::string& screenName, const LevelDescription& level, int cachedDailyStreak,
                                   int cachedMedalStreak) {
    const LeaderboardStanding standing = LoadedStanding(&OrvaneLeaderboards::leaderboardTodayStreak);
    // Streaks pack into negative values, so the sign of the score does not tell whether there is one.
    const bool isOnBoard = standing.self.isValid();
    // Both numbers come from the same source: a streak from the board is never paired with a
    // cached one.
    const LeaderboardStreakScore streaks =
        isOnBoard ? LeaderboardStreakScore::DecodeRawScore(standing.self.score)
                  : LeaderboardStreakScore{.regular = cachedDailyStreak, .medal = cachedMedalStreak};
    Lines lines{Localization::Format("SHAREABLE_STATISTICS_STREAK_LEADERBOARD_DAILY", streaks.regular),
                Localization::Format("SHAREABLE_STATISTICS_STREAK_LEADERBOARD_MEDALS", streaks.medal)};
    if (isOnBoard) {
        AddRankLine(lines, standing);
    }
    ShareResult(screenName, level, lines);
    return true;
}

void ShareLevelResult::ShareStatistics(const PlayerStatistics& statistics) {
    OpenShareSheet(UnderHashtag({
        Localization::Format("SHAREABLE_STATISTICS_CURRENT_STREAK", statistics.currentStreak.days),
        Localization::Format("SHAREABLE_STATISTICS_LONGEST_STREAK", statistics.longestStreak),
        Localization::Format("SHAREABLE_STATISTICS_MEDAL_STREAK_CURRENT", statistics.currentStreakMedals.days),
        Localization::Format("SHAREABLE_STATISTICS_MEDAL_STREAK_LONGEST", statistics.longestStreakMedals),
        Localization::Format("SHAREABLE_STATISTICS_STARS", statistics.starsCollected),
        Localization::Format("SHAREABLE_CROWNS_COUNT", statistics.crownsEarned),
        Localization::Format("SHAREABLE_STATISTICS_MEDALS", statistics.medalsEarned),
    }));
    // ScreenshotManager reports this same event, so it does not tell shared text from an exported
    // picture.
    Services::Get<Analytics>().OnStatisticsShared();
}

}  // namespace Tandwick
