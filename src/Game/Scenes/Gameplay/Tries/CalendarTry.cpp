/*
 * Shows a calendar try's day, records its win through LevelCompletion and passes the outcome to
 * Conclude, which prepares the result screen and celebrates. The three overrides each test
 * play.level first, because a try without a valid day has no date to show and no record to change.
 */
#include "Game/Scenes/Gameplay/Tries/CalendarTry.h"

#include "Engine/Text/Text.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"

namespace Tandwick {

namespace {

/// The scenery of these themes leaves no room for the day.
bool ThemeHidesDayLabel(const IMonthlyContext& month) {
    const Asset<LevelSeasonalVisuals>& visuals = month.activeVisuals();
    // A month without active visuals hides nothing, and the null test has to come before the id is
    // read.
    return visuals && (visuals->visualsId == "Space" || visuals->visualsId == "Valentine2");
}

}  // namespace

void CalendarTry::ShowLabels(const GameSceneSettings& play, const LevelInfo&) {
    if (!play.level.isValid()) {
        return;
    }
    m_scene.levelNumberText->text = LocalizedDateComponent::ToMonthDayString(play.level.levelDate());
    m_scene.levelNumber->SetActive(!ThemeHidesDayLabel(m_month));
}

void CalendarTry::RecordWin(const GameSceneSettings& play, const WonTry& win) {
    // Without a day this outcome stays at its defaults and nothing is recorded or reported.
    // Conclude still runs, as LeaveWon does nothing until the result screen's settings exist.
    LevelCompletion::Outcome outcome;
    if (play.level.isValid()) {
        const auto result = LevelCompletion::RecordCalendarLevel(
            m_player.GetProgress(), m_bonuses, m_registry, win.now,
            {.day = play.level.levelDate(), .isTodaysTry = play.isTodaysTry}, win.stars, win.seconds);
        m_reports.CommitAndReportCalendarLevel(m_player, m_registry, play, win, result);
        outcome = result.outcome;
    }
    Conclude(play, win, outcome);
}

void CalendarTry::ForgetCollectedStars(const GameSceneSettings& play) {
    if (!play.level.isValid()) {
        Try::ForgetCollectedStars(play);
        return;
    }
    play.GetLevelRecord()->starsCollectedIds.clear();
    m_player.CommitProgress();
}

}  // namespace Tandwick
