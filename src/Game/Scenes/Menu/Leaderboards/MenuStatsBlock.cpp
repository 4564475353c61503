/*
 * Cycles the player's stat badges under the menu's cards. OnEnable starts their loads, and
 * OnUpdate then passes a row of gates each frame: today's level completed, a league below the
 * highest, focus, no global stats in the way, and every badge loaded. Past these, a delay and two
 * timers decide when the current badge shows and when the next takes over. Moving the cards starts
 * the cycle again from the first badge.
 */
#include "Game/Scenes/Menu/Leaderboards/MenuStatsBlock.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Data/DataCheck.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Carousel/SnapScroll.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardUtils.h"
#include "Game/Scenes/Menu/Leaderboards/MenuStatElementBase.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreviewsContainer.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(MenuStatsBlock);

namespace {

/// The cards must have stood still this long, in seconds, before a badge shows or the block takes touches.
constexpr float kStillBeforeShowing = 0.06f;
constexpr float kFirstDelay = 0.5f;

}  // namespace

// One badge that failed to load is enough to keep this false, and so to stop the cycle for all of
// them.
bool MenuStatsBlock::AllLoaded() const {
    return std::ranges::all_of(m_stats, [](const auto& badge) { return badge->status == ServiceStatus::Synced; });
}

void MenuStatsBlock::UpdateTodayLevel() {
    m_todayLevelDescription = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
    m_isTodayLevelCompleted =
        LeaderboardUtils::IsLevelCompleted(Services::Get<PlayerProgress>().GetProgress(), *m_todayLevelDescription);
}

void MenuStatsBlock::Validate() const {
    if (m_stats.empty()) {
        throw DataError("The block needs a badge to show");
    }
}

void MenuStatsBlock::OnCreate() {
    if (m_cards) {
        m_cards->onLevelPreviewFocused.Connect(*this, [this](bool focused, bool) { SetFocused(focused); });
    }
}

void MenuStatsBlock::OnEnable() {
    for (const Ref<MenuStatElementBase>& badge : m_stats) {
        if (badge->status != ServiceStatus::Synced) {
            badge->SetVisible(false);
            // Asking again is harmless: a badge whose load has already begun only waits for it.
            badge->RunUntilDestroyed(badge->Sync());
        }
    }
    UpdateTodayLevel();
    m_delay = kFirstDelay;
}

// Leaves m_delay alone, so a pause already under way runs on from where it was.
void MenuStatsBlock::ResetCycle() {
    m_stayingStillTimer = 0.0f;
    m_statTimer = 0.0f;
    m_statIndex = 0;
}

void MenuStatsBlock::OnUpdate() {
    const auto& time = Services::Get<ProtectedTime>();
    // The day can change while the menu is open; the new level then needs its own completion
    // check.
    if (m_todayLevelDescription && m_todayLevelDescription->isValid() && !m_todayLevelDescription->IsToday(time)) {
        UpdateTodayLevel();
    }
    // Judged by the timer as the previous frame left it, and applied before the early returns so
    // that they do not skip it.
    const bool takesTouches = m_stayingStillTimer > kStillBeforeShowing;
    m_group->SetBlocksRaycasts(takesTouches);
    m_group->SetInteractable(takesTouches);
    if (!m_isTodayLevelCompleted) {
        return;
    }
    const auto& leagues = Services::Get<ILeaguesService>();
    if (leagues.CurrentLeagueLevel() == leagues.MaxLeagueLevel()) {
        return;
    }
    const auto& context = Services::Get<MenuContext>();
    if (!m_focused || context.IsShowingGlobalStats || context.IsLoadingGlobalStats) {
        ResetCycle();
        return;
    }
    if (!AllLoaded()) {
        return;
    }
    const int count = static_cast<int>(m_stats.size());
    // After 5 seconds by default the current badge goes and the next waits out a 0.4 second pause,
    // during which neither timer runs. The index wraps, so with three badges 2 is followed by 0. A
    // single badge is never swapped.
    if (m_statTimer > m_statCycleTime && count >= 2) {
        m_statTimer = 0.0f;
        m_stats[m_statIndex]->SetVisible(false);
        m_statIndex = (m_statIndex + 1) % count;
        // The last sibling is drawn on top, so the incoming badge covers the outgoing one.
        m_stats[m_statIndex]->Object().SetAsLastSibling();
        m_delay = m_delayBetweenElements;
    }
    // Validate demands at least one badge; with none, the clamp's upper bound would fall below its
    // lower one.
    m_statIndex = std::clamp(m_statIndex, 0, count - 1);
    // Taken before ResetCycle can set the index back to 0, so when the cards move, the badge
    // hidden at the end is the one that was on show.
    MenuStatElementBase& current = *m_stats[m_statIndex];
    const float delta = Time::Delta();
    m_delay -= delta;
    if (m_snapScroll->IsStayingStill()) {
        if (m_delay <= 0.0f) {
            m_stayingStillTimer += delta;
            m_statTimer += delta;
        }
    } else {
        ResetCycle();
    }
    // At 60 frames a second the still timer passes 0.06 on its fourth step, about 0.067 seconds. A
    // swap does not reset that timer, so the next badge waits only for its delay.
    current.SetVisible(m_delay < 0.0f && m_stayingStillTimer > kStillBeforeShowing && m_isTodayLevelCompleted);
}

}  // namespace Tandwick
