/*
 * Runs the weekly league board's tab: it picks the board, builds the header and rewards panel
 * above the list, filters out rows with impossible scores and colours the rest by league.
 * Filtering turns the time into a board weekday and tests each score against it; for the player's
 * own row it may also change and save their progress. SetUpSharing stores the content manager that
 * SetHideEntriesAndFreeze later uses to cover and uncover the list.
 */
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuContentLeagues.h"

#include <algorithm>

#include "Engine/Scene/RectTransform.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"
#include "Game/Scenes/Menu/Leaderboards/StandingFilter.h"
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuEntryLeagues.h"
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuHeaderLeagues.h"
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuLeagueRewards.h"
#include "Game/Scenes/Menu/Leagues/LeaguesInfoView.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuContentLeagues);

namespace {

// The list must not be empty, as the upper bound would then be -1. With three colours, index 5
// gives the last one and index -1 the first.
const Color& Clamped(const std::vector<Color>& colors, int index) {
    return colors[std::clamp(index, 0, static_cast<int>(colors.size()) - 1)];
}

int MondayFirst(DayOfWeek day) {
    return LeaderboardWeeklyScore::DayOfWeekToIndex(day) + 1;
}

}  // namespace

int LeaderboardMenuContentLeagues::BoardWeekday(DateTime now) {
    // Moving the clock back two hours puts the turn of the day at 02:00: Monday 01:30 becomes
    // Sunday 23:30 and gives 7, while Monday 02:00 becomes Monday 00:00 and gives 1.
    constexpr double kSeasonTurnHours = 2.0;
    return MondayFirst(now.AddHours(-kSeasonTurnHours).DayOfWeek());
}

bool LeaderboardMenuContentLeagues::IsScoreValidForWeekday(std::int64_t score, int weekday) {
    const LeaderboardWeeklyScore week = LeaderboardWeeklyScore::DecodeRawScore(score);
    // Nobody can have completed more days than the week has had: on weekday 3, a score with four
    // completed days is refused.
    if (!week.isValid() || week.daysCompleted() > weekday) {
        return false;
    }
    // The limit follows the days completed, not the weekday, so a score with two days is held to
    // the limit for two days even on weekday 5.
    return score <= LeaderboardWeeklyScore::GetScoreLimit(week.daysCompleted()).leaderboardRawScore();
}

LeaderboardStanding LeaderboardMenuContentLeagues::FilterAnomaliesAway(const LeaderboardStanding& info, int weekday,
                                                                       PlayerProgress& player) {
    const std::int64_t todayLimit = LeaderboardWeeklyScore::GetScoreLimit(weekday).leaderboardRawScore();
    const std::int64_t weekLimit = LeaderboardWeeklyScore::GetScoreLimit().leaderboardRawScore();
    return FilterStanding(
        info,
        [&](const LeaderboardEntry& entry) {
            return entry.score <= todayLimit && entry.score <= weekLimit &&
                   IsScoreValidForWeekday(entry.score, weekday);
        },
        [&](const LeaderboardEntry& own) {
            // The player's own row stays on the board even when its score fails the test; the
            // result is recorded in their progress instead. This runs at every filtering, so
            // progress is saved only when a flag really changes.
            GameProgress& progress = player.GetProgress();
            bool commit = false;
            if (!IsScoreValidForWeekday(own.score, weekday) && !progress.isAnomalous) {
                progress.isAnomalous = true;
                Log::Info("Player is now anomalous");
                commit = true;
            }
            if (own.score > weekLimit && progress.amIAwesome) {
                progress.amIAwesome = false;
                Log::Info("Player is not awesome anymore");
                commit = true;
            }
            if (commit) {
                player.CommitProgress();
            }
        });
}

void LeaderboardMenuContentLeagues::OnCreate() {
    LeaderboardMenuContentStanding::OnCreate();
    m_leagues = &Services::Get<ILeaguesService>();
}

ILeaderboard& LeaderboardMenuContentLeagues::Board() const {
    return m_boards->leaderboardCurrentWeek();
}

std::optional<std::int64_t> LeaderboardMenuContentLeagues::ProvisionalScore(DateTime now) const {
    const LeaderboardWeeklyScore week =
        LeaderboardWeeklyScore::CreateFromProgress(m_player->GetProgress(), TodayLevel(now));
    // Without a played day, or when the week cannot be packed into a raw score, there is no
    // provisional score.
    if (week.isEmpty()) {
        return std::nullopt;
    }
    const auto raw = TryPack(week);
    return raw ? std::optional<std::int64_t>(*raw) : std::nullopt;
}

void LeaderboardMenuContentLeagues::SetUpSharing(LeaderboardMenuContentManager& content, DateTime) {
    // Kept for SetHideEntriesAndFreeze, which until then only records its flag.
    m_currentContent = content;
    content.SetShareButtonState(nullptr, {});
}

float LeaderboardMenuContentLeagues::CreateHeader(SceneObject& container, DateTime now) {
    LeaderboardMenuHeaderLeagues& header = m_headerTemplate.Instantiate(container);
    header.Init(m_boards->leaderboardCurrentWeek(), *m_leagues, now);
    header.infoButtonClick.Connect(*this, [this] { onLeaguesButtonClick.Emit(); });
    LeaderboardMenuLeagueRewards& rewards = m_rewardsTemplate.Instantiate(container);
    rewards.OnRewardsToggled.Connect(*this, &LeaderboardMenuContentLeagues::SetHideEntriesAndFreeze);
    // The height covers both parts and the gap between them: 300 and 80 with a spacing of 10 give
    // 390.
    return HeightOf(header.Object()) + spacing() + HeightOf(rewards.Object());
}

LeaderboardStanding LeaderboardMenuContentLeagues::Filter(const LeaderboardStanding& info, DateTime now) const {
    return FilterAnomaliesAway(info, BoardWeekday(now), *m_player);
}

void LeaderboardMenuContentLeagues::InitRow(LeaderboardMenuEntry& row, const LeaderboardEntry& entry, int index) const {
    auto* leagueRow = dynamic_cast<LeaderboardMenuEntryLeagues*>(&row);
    // Rows of another type, or a missing colour list, fall back to the plain row; Clamped relies
    // on this check.
    if (!leagueRow || m_leagueColors.empty() || m_frameLeagueColors.empty()) {
        row.Init(entry);
        return;
    }
    // League levels count from 1, the colour lists from 0.
    const int league = m_leagues->CurrentLeagueLevel() - 1;
    std::optional<Color> background;
    if (index < m_coloredRowsCount) {
        Color color = Clamped(m_leagueColors, league);
        // Each row is fainter than the one above: from an alpha of 1 and a step of 0.25, the first
        // three rows get 1, 0.75 and 0.5. Rows from m_coloredRowsCount on get no background.
        color.a = std::max(0.0f, color.a - m_colorAlphaStep * static_cast<float>(index));
        background = color;
    }
    leagueRow->Init(entry, background, Clamped(m_frameLeagueColors, league));
}

void LeaderboardMenuContentLeagues::DisableVisuals() {
    LeaderboardMenuContentStanding::DisableVisuals();
    m_leaguesInfoView->Object().SetActive(false);
}

void LeaderboardMenuContentLeagues::CleanUp() {
    // If the rewards panel is still open, the content manager gets its scrolling, entries, panels
    // and note back.
    if (m_hiddenAndFrozen) {
        SetHideEntriesAndFreeze(false);
    }
}

void LeaderboardMenuContentLeagues::SetHideEntriesAndFreeze(bool hidden) {
    m_hiddenAndFrozen = hidden;
    if (!m_currentContent) {
        return;
    }
    m_currentContent->SetScrollingEnabled(!hidden);
    m_currentContent->SetSelfEntriesVisibility(!hidden);
    m_currentContent->SetBottomPanelsVisibility(!hidden);
    // A loading, empty or error note would lie over the open panel.
    if (hidden) {
        // The note must be read before the next line clears it, since showing the list again
        // restores it from here.
        m_stateUnderPanel = m_currentContent->specialState();
        m_currentContent->SetSpecialState(LeaderboardMenuContentManager::SpecialState::None);
        m_currentContent->ScrollContentToTop();
    } else {
        m_currentContent->SetSpecialState(m_stateUnderPanel);
    }
}

}  // namespace Tandwick
