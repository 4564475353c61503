/*
 * Plays a tutorial lesson: the lesson list supplies the counter's total, the count that the record
 * needs, and the level that follows a win. No result screen is prepared, so LeaveWon goes straight
 * on through the exits.
 */
#include "Game/Scenes/Gameplay/Tries/LessonTry.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Gameplay/LevelExits.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/LevelRunIndicator.h"
#include "Game/Scenes/Gameplay/Visuals/Popups/InGamePopup.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Game/Tutorial/TutorialLevels.h"

namespace Tandwick {

void LessonTry::ShowLabels(const GameSceneSettings& play, const LevelInfo& level) {
    ShowLessonCounter(m_lessons, play.tutorialLevelId, CounterIndicatorType::Tutorial, level);
}

void LessonTry::RecordWin(const GameSceneSettings& play, const WonTry& win) {
    LevelCompletion::RecordTutorial(m_player.GetProgress(), m_lessons.LevelsCount(), play.tutorialLevelId);
    m_reports.CommitAndReportTutorial(m_player, play);
    // No outcome is passed, so the banner is built from a default one, without scores to compare.
    Celebrate(play, win);
}

void LessonTry::LeaveWon(const GameSceneSettings& play, const LevelExits& exits) {
    exits.ShowNextTutorial(play, m_lessons);
}

std::optional<InGamePopupType> LessonTry::ExitConfirmation() const {
    return InGamePopupType::TutorialExitConfirmation;
}

}  // namespace Tandwick
