/*
 * Carries a win over to the result screen in two steps. Conclude gathers the settings while the
 * outcome is at hand and starts the celebration; LeaveWon, called once that is over, opens the
 * screen with them. Kinds derived from this one must therefore call Conclude in their RecordWin.
 */
#include "Game/Scenes/Gameplay/Tries/ScoredTry.h"

#include "Game/Scenes/Gameplay/LevelExits.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Game/Scenes/Shared/ResultScreenSettings.h"
#include "Game/Shareables/ShareableProducer.h"

namespace Tandwick {

void ScoredTry::Conclude(const GameSceneSettings& play, const WonTry& win, const LevelCompletion::Outcome& outcome) {
    const std::shared_ptr<ShareableInfo>& recording = m_scene.shareableProducer->GetShareableInfo();
    // There may be no recording. The settings are made all the same and then carry a null one.
    if (recording) {
        recording->attempts = outcome.attempts;
        recording->crownEarned = win.stars.crownEarned();
    }
    m_resultScreenSettings = std::make_shared<ResultScreenSettings>(ResultScreenSettings{
        .shareableInfo = recording,
        .customLevelTemplate = play.customLevelTemplate,
        .level = play.level,
        .backToMenuScreen = play.backToMenuScreen,
        .originalSaveState = play.originalSaveState,
        .allowedHints = play.allowedHints,
        .goldenVisuals = win.stars.allCollected(),
        .todayLevelCurrentScore = outcome.todayLevelCurrentScore,
        .todayLevelBestScore = outcome.todayLevelBestScore,
        .isTodaysTry = play.isTodaysTry,
        .isPractice = play.isPractice,
        .tutorialLevelId = play.tutorialLevelId,
        .analyticsLevelLaunchedFrom = play.analyticsLevelLaunchedFrom,
    });
    Celebrate(play, win, outcome);
}

void ScoredTry::LeaveWon(const GameSceneSettings&, const LevelExits& exits) {
    // Null until Conclude has run, and then neither the texture nor the screen is asked for.
    if (m_resultScreenSettings) {
        m_scene.shareableProducer->CreateASharableRenderTexture();
        exits.ShowResultScreen(*m_resultScreenSettings, m_scene.resultTransition);
    }
}

}  // namespace Tandwick
