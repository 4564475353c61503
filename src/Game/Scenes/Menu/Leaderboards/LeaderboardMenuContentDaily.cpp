/*
 * Supplies the standing tab with the board of players who completed today's level. The base
 * class's Fill calls the overrides in a fixed order: sharing, header, the provisional score while
 * the board is not synced, then the percentile test and the filter. The day comes from the time
 * Fill passes in, not from a clock read here. Filtering can also write, since an own score above
 * the limit changes the player's progress and commits it.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentDaily.h"

#include <limits>

#include "Engine/Scene/RectTransform.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/Leaderboards/DailyLeaderboardFiltering.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuHeaderDaily.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardUtils.h"
#include "Game/Scenes/Menu/Leaderboards/StandingFilter.h"
#include "Game/Shareables/ShareLevelResult.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuContentDaily);

namespace {

constexpr std::string_view kShareScreenName = "Leaderboard";

/// The player clears the flag that calls them honest once for a score that honest play cannot reach.
void NoteImpossibleOwnScore(const LeaderboardEntry& own, std::int64_t limit, PlayerProgress& player) {
    GameProgress& progress = player.GetProgress();
    // The flag test makes repeated passes cheap: the filter runs on every fill, but once the flag
    // is false nothing is committed again. A score equal to the limit still counts as reachable.
    if (own.score > limit && progress.amIAwesome) {
        progress.amIAwesome = false;
        player.CommitProgress();
    }
}

}  // namespace

// The day is taken from the level's own date rather than from `now`, so title and countdown agree:
// a level dated the 5th counts down to the 6th. FillList starts its running height from the
// returned value.
float CreateDailyHeader(const Template<LeaderboardMenuHeaderDaily>& headerTemplate, SceneObject& container,
                        const LevelPackRegistry& registry, DateTime now) {
    const DateTime levelDay = registry.GetTodayLevel(now).levelDate();
    LeaderboardMenuHeaderDaily& header = headerTemplate.Instantiate(container);
    header.SetTitleDate(levelDay);
    header.SetLeaderboardEndTime(levelDay.AddDays(1), registry, now);
    return header.Object().RequireRect().Size().y;
}

void TrackShared(const Component& tab, bool shared) {
    if (!shared) {
        return;
    }
    if (const Ref<LeaderboardMenuController> screen = tab.Object().GetInParents<LeaderboardMenuController>()) {
        if (LeaderboardEventParams* record = screen->analyticParams()) {
            record->TrackLeaderboardShared();
        }
    }
}

// The floor for times moves with the board: it is a fixed share of the median, so with a ratio of
// 0.2 a median of 50 would put it at 10. With no median the floor is the smallest positive float,
// which any time above 0 passes.
LeaderboardStanding LeaderboardMenuContentDaily::FilterCheatersAway(const LeaderboardStanding& info,
                                                                    PlayerProgress& player) {
    const std::optional<float> median = DailyLeaderboardFiltering::TryGetMedianCompletionTime(info);
    // Without a median a time of 0 still fails.
    const float minimumTime = median ? *median * DailyLeaderboardFiltering::maxRatioForMedianFiltering
                                     : std::numeric_limits<float>::denorm_min();
    const std::int64_t limit = LeaderboardLevelScore::GetScoreLimit().leaderboardRawScore();
    return FilterStanding(
        info,
        [&](const LeaderboardEntry& entry) {
            // Both bounds are inclusive. The time is unpacked from the raw score, and only for
            // scores within the limit.
            return entry.score <= limit && LeaderboardLevelScore::ExtractTime(entry.score) >= minimumTime;
        },
        [&](const LeaderboardEntry& own) { NoteImpossibleOwnScore(own, limit, player); });
}

ILeaderboard& LeaderboardMenuContentDaily::Board() const {
    return m_boards->leaderboardTodayLevelCompleted();
}

std::optional<std::int64_t> LeaderboardMenuContentDaily::ProvisionalScore(DateTime now) const {
    const GameProgress& progress = m_player->GetProgress();
    const LevelRecord* record = progress.TryGetLevelProgress(TodayLevel(now).levelDate());
    // An empty result makes Fill pin no row while the board loads. That covers a day without a
    // record, a daily that is not completed and a score that cannot be packed.
    if (!record || !record->daily.completed) {
        return std::nullopt;
    }
    const auto raw = TryPack(LeaderboardLevelScore::FromLevelScore(record->bestScore, progress.leagueLevel));
    return raw ? std::optional<std::int64_t>(*raw) : std::nullopt;
}

void LeaderboardMenuContentDaily::SetUpSharing(LeaderboardMenuContentManager& content, DateTime now) {
    const LevelDescription today = TodayLevel(now);
    const GameProgress& progress = m_player->GetProgress();
    const LevelRecord* record = progress.TryGetLevelProgress(today.levelDate());
    if (!record || !record->daily.completed || !LeaderboardUtils::IsLevelCompleted(progress, today)) {
        content.SetShareButtonState(nullptr, {});
        return;
    }
    // `today` is captured by value, so a press after the day has turned still shares the level the
    // tab was filled for. The progress is read at the moment of the press.
    content.SetShareButtonState(&m_boards->leaderboardTodayLevelCompleted(), [this, today] {
        TrackShared(*this, ShareLevelResult::Share(std::string(kShareScreenName), today, m_player->GetProgress()));
    });
    // Warms the launched board, which the share text quotes.
    RunUntilDestroyed(m_boards->leaderboardTodayLevelLaunched().service().GetOrLoadInfo());
}

float LeaderboardMenuContentDaily::CreateHeader(SceneObject& container, DateTime now) {
    return CreateDailyHeader(m_headerEntryTemplate, container, *m_registry, now);
}

// Unlike the base rule, this does not need any listed rows: a ranked player with a handle sees the
// percentile even when the board's entries are empty.
bool LeaderboardMenuContentDaily::ShowsPercentile(const LeaderboardStanding& info) const {
    return info.self.rank > 0 && !info.self.playerHandle.empty();
}

}  // namespace Tandwick
