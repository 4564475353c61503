#pragma once

#include <functional>
#include <optional>

#include "Engine/Scene/Template.h"
#include "Game/Play/StarTally.h"
#include "Game/Scenes/Gameplay/LevelExits.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Scenes/Gameplay/Tries/Try.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class ElementButtons;
class EventLevelIndicator;
class FeedbackPlayer;
class FullscreenTransition;
class FullscreenTransitionLauncher;
class GameIntroArranger;
class GameOutroArranger;
class GameWinConditions;
class HintsController;
class HintsTransitionFade;
class InGameButton;
class InGamePopup;
class InLevelTips;
class LevelPackRegistry;
class LevelTimer;
class PlayerProgress;
class SeasonalDoodlesVisuals;
class ShareableProducer;
class Text;
class TutorialCounterIndicator;
class WinCelebration;
struct OnGameFinished;

/// Runs one try of one level: sets it up, hears its end from the win conditions, and leads to whatever comes next.
/// What differs between a day of the calendar, an event's level, a lesson and a practice level it asks of the `Try`
/// it holds. Every try is a fresh load of the scene.
class GameSceneController final : public SceneController<GameSceneController, GameSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "GameSceneNotepadEmpty";
    static constexpr bool kIsStartUp = true;

    bool isPractice() const { return settings().isPractice; }
    bool isTutorialOrPractice() const { return settings().isTutorialOrPractice(); }
    int practiceLevelId() const { return settings().tutorialLevelId; }
    bool isReplay() const { return settings().isReplay(); }
    bool IsActiveReplayOrRecording() const;
    LevelDescription levelDescription() const;

    const StarTally& stars() const { return m_stars; }
    /// The kind of try that is played.
    const Try& currentTry() const { return *m_try; }
    /// Today's level, played again after its crown was earned. The answer holds for the whole try.
    bool IsProModeActive();

    // The buttons of the level.
    void OnZoomLevelButtonPressed();
    void OnExitButtonPressed();
    /// The pause page's way out: back in play, then as the exit button.
    void OnLeaveButtonPressed();

    // The ways out.
    void RestartLevel(LevelStartReason reason);
    /// Loads the scene again with a copy of the settings, which the tweaker may change.
    void RawRestartLevel(const std::function<void(GameSceneSettings&)>& settingsTweaker = {});
    /// Goes on with the batch test of hints, which ends after the last configured pack.
    void TestNextHint();
    void StartPractice();
    void FinishPractice();
    void OnExitTutorialPressed();
    void GoBackToMenu();

private:
    void OnAwake() override;
    void OnStart() override;
    /// The level must be there before anything else starts.
    int UpdateOrder() const override { return -1000; }

    void StartIntro();

    /// Tells the scene of the end in turn, then leads a won try to its result and a lost one to another try.
    void OnTryEnded(OnGameFinished finish);
    Task<> LeadToResult();
    Task<> LeadToRestart();
    /// Makes a won try lasting: from here on the try is the result's.
    void OnLevelPassed();
    void ShowResultScreen();

    /// A try that is left by hand ends with neither a result nor a restart.
    void AbandonTry();

    Ref<SceneObject> m_levelNameParent;
    Ref<Text> m_levelNameText;
    Ref<SceneObject> m_levelNumber;
    Ref<Text> m_levelNumberText;
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    Ref<GameIntroArranger> m_introArranger;
    Ref<GameOutroArranger> m_outroArranger;
    Ref<GameWinConditions> m_winConditions;
    Ref<HintsController> m_hints;
    /// Those of pro mode and of an event, each shown only in its own.
    std::vector<Ref<LevelTimer>> m_timers;
    Ref<InGamePopup> m_exitConfirmationPopup;
    Ref<InLevelTips> m_tips;
    Ref<ShareableProducer> m_shareableProducer;
    Ref<HintsTransitionFade> m_hintsTransitionFade;
    Ref<TutorialCounterIndicator> m_tutorialCounterIndicator;
    Ref<EventLevelIndicator> m_eventLevelIndicator;
    Ref<SeasonalDoodlesVisuals> m_doodlesVisuals;
    Ref<WinCelebration> m_celebration;
    Ref<ElementButtons> m_elementButtons;
    Template<FullscreenTransition> m_resultTransitionTemplate;
    /// Drawn where a star of an earlier try stood.
    Template<> m_starDoodleTemplate;
    Ref<FeedbackPlayer> m_levelExitFeedback;
    /// The exit and the restart, which refuse a won try and look it.
    std::vector<Ref<InGameButton>> m_waysOutByHand;

    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;
    /// What the try tells analytics, telemetry and the boards; made before the try, which reports through it.
    std::optional<LevelReports> m_reports;
    /// The kind of try: what it shows, records and leads to.
    std::unique_ptr<Try> m_try;
    bool m_allowBackButton = false;
    bool m_isDayUnplayable = false;
    /// A won try leads only to what follows its win; the ways out by hand are refused.
    bool m_isWon = false;
    StarTally m_stars;
    /// The way from the end of the try to what follows it; a level that is left by hand cancels it.
    TaskHandle m_leadingOn;
    std::optional<bool> m_isProModeActiveCached;
    LevelExits m_exits;

    COMPONENT(GameSceneController, SceneController,
              (m_levelNameParent, m_levelNameText, m_levelNumber, m_levelNumberText, m_fullscreenTransition,
               m_introArranger, m_outroArranger, m_winConditions, m_hints, m_timers, m_exitConfirmationPopup, m_tips,
               m_shareableProducer, m_hintsTransitionFade, m_tutorialCounterIndicator, m_eventLevelIndicator,
               m_doodlesVisuals, m_celebration, m_elementButtons, m_resultTransitionTemplate, m_starDoodleTemplate,
               m_levelExitFeedback, m_waysOutByHand),
              (OnZoomLevelButtonPressed, OnExitButtonPressed, OnLeaveButtonPressed, StartPractice, FinishPractice,
               OnExitTutorialPressed, GoBackToMenu))
};

}  // namespace Tandwick
