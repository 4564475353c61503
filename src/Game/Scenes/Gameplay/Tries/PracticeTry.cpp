/*
 * Plays a practice level, which is counted like a lesson but scored like a calendar day. A win
 * goes through LevelCompletion, the reports and then Conclude, while a try that ends unwon still
 * saves the stars it caught. Both are filed under tutorialLevelId.
 */
#include "Game/Scenes/Gameplay/Tries/PracticeTry.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/LevelRunIndicator.h"
#include "Game/Scenes/Gameplay/Visuals/Popups/InGamePopup.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Game/Shareables/ShareableProducer.h"
#include "Game/Tutorial/TutorialLevels.h"

namespace Tandwick {

void PracticeTry::ShowLabels(const GameSceneSettings& play, const LevelInfo& level) {
    ShowLessonCounter(m_lessons, play.tutorialLevelId, CounterIndicatorType::Practice, level);
}

void PracticeTry::RecordWin(const GameSceneSettings& play, const WonTry& win) {
    const LevelCompletion::Outcome outcome =
        LevelCompletion::RecordPractice(m_player.GetProgress(), play.tutorialLevelId, win.stars, win.seconds);
    m_reports.CommitAndReportPractice(m_player, play);
    Conclude(play, win, outcome);
}

void PracticeTry::KeepStarsOfUnwonTry(const GameSceneSettings& play) {
    // The recording is the source of the caught stars and may be null, which counts as none
    // caught.
    const std::shared_ptr<ShareableInfo>& recording = m_scene.shareableProducer->GetShareableInfo();
    const std::vector<int> ids = recording ? recording->StarIdsOfThisTry() : std::vector<int>();
    // With no stars there is nothing to save, so the progress isn't committed.
    if (ids.empty()) {
        return;
    }
    m_player.GetProgress().SaveCollectedStarsIds(play.tutorialLevelId, ids);
    m_player.CommitProgress();
}

std::optional<InGamePopupType> PracticeTry::ExitConfirmation() const {
    return InGamePopupType::PracticeExitConfirmation;
}

}  // namespace Tandwick
