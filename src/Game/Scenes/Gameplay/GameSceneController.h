#pragma once

#include <functional>
#include <optional>

#include "Engine/Scene/Template.h"
#include "Game/GameProgress/LevelScoreRecord.h"
#include "Game/Play/StarTally.h"
#include "Game/Scenes/Gameplay/LevelExits.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class EventLevelIndicator;
class FeedbackPlayer;
class FullscreenTransition;
class FullscreenTransitionLauncher;
class GameIntroArranger;
class HintsTransitionFade;
class InGameButton;
class InGamePopup;
class InLevelTips;
class SeasonalDoodlesVisuals;
class ShareableProducer;
class Text;
class TutorialCounterIndicator;
class WinCelebration;
enum class LevelFinishReason;
struct OnGameFinished;
struct ResultScreenSettings;

/// Runs one try of one level: sets it up, records its end, and leads to whatever comes next. Every try is a fresh
/// load of the scene.
class GameSceneController final : public SceneController<GameSceneController, GameSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "GameSceneNotepadEmpty";
    static constexpr bool kIsStartUp = true;

    /// How the run through a live event's levels stands.
    struct EventStanding {
        /// The seconds spent in its earlier levels.
        float previousLevelTime = 0.0f;
        /// Of the best run so far; zero without one.
        float bestTime = 0.0f;
        int bestStars = 0;
    };

    bool isTutorial() const { return settings().isTutorial; }
    bool isPractice() const { return settings().isPractice; }
    bool isTutorialOrPractice() const { return settings().isTutorialOrPractice(); }
    bool isEvent() const { return settings().isEvent; }
    bool isEventTutorial() const { return settings().isEventTutorial; }
    int practiceLevelId() const { return settings().tutorialLevelId; }
    bool isNewLevel() const { return settings().startReason == LevelStartReason::NewLevel; }
    bool isRecording() const { return settings().isRecording(); }
    bool isReplay() const { return settings().isReplay(); }
    bool isTestReplay() const { return settings().isTestReplay(); }
    bool IsActiveReplayOrRecording() const;
    LevelDescription levelDescription() const;
    /// Empty without a custom level.
    std::string eventLevelName() const;

    const StarTally& stars() const { return m_stars; }
    bool ShouldReceiveCrown() const { return m_stars.crownEarned(); }
    /// Today's level, played again after its crown was earned. The answer holds for the whole try.
    bool IsProModeActive();
    /// Nothing unless this is an event level.
    std::optional<EventStanding> IsEventModeActive() const;
    /// The stars of the run's levels that are over.
    int EventCollectedStars() const;

    // The buttons of the level.
    void OnZoomLevelButtonPressed();
    void OnExitButtonPressed();
    /// The pause page's way out: back in play, then as the exit button.
    void OnLeaveButtonPressed();
    void FlipGravity();
    void ToggleObjectsAttraction();

    // The end of a won try.
    void OnLevelPassed();
    void ShowResultScreen();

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
    void OnEnable() override;
    void OnStart() override;
    /// The level must be there before anything else starts.
    int UpdateOrder() const override { return -1000; }

    void FallBackToFirstLevel();
    /// A day whose level cannot be loaded is not played: the player is told so on the way back.
    void LeaveTheUnplayableDay();
    void ShowLabels(const LevelInfo& level);
    void SetUpSpecialButtons();
    void CountAttempt();
    void StartIntro();
    void AssignStarIds();
    void DisableAlreadyCollectedStars();

    /// A won try leads to its result, a lost one to another try.
    void LeadOn(const OnGameFinished& finish);
    Task<> LeadToResult();
    Task<> LeadToRestart();

    float SecondsPlayed() const;
    void SendGameFinishedAnalytics(LevelFinishReason reason) const;
    void ProcessEventLevelEnd();
    void ProcessLessonEnd();
    void ProcessScoredLevelEnd();
    void ShowCelebrationMessage(bool improvedResult);

    /// A try that is left by hand ends with neither a result nor a restart.
    void AbandonTry();
    void DisableWaysOutByHand() const;
    /// A practice level keeps the stars that every try caught, won or not: the counter shows them as the player's.
    void KeepPracticeStarsOfThisTry();
    void ResetCollectedStars();

    Ref<SceneObject> m_levelNameParent;
    Ref<Text> m_levelNameText;
    Ref<SceneObject> m_levelNumber;
    Ref<Text> m_levelNumberText;
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    Ref<GameIntroArranger> m_introArranger;
    Ref<InGamePopup> m_exitConfirmationPopup;
    Ref<InLevelTips> m_tips;
    Ref<ShareableProducer> m_shareableProducer;
    Ref<HintsTransitionFade> m_hintsTransitionFade;
    Ref<TutorialCounterIndicator> m_tutorialCounterIndicator;
    Ref<EventLevelIndicator> m_eventLevelIndicator;
    Ref<SeasonalDoodlesVisuals> m_doodlesVisuals;
    Ref<WinCelebration> m_celebration;
    Template<FullscreenTransition> m_resultTransitionTemplate;
    /// Drawn where a star of an earlier try stood.
    Template<> m_starDoodleTemplate;
    Ref<SceneObject> m_gravitySwitchButton;
    Ref<SceneObject> m_objectsAttractorButton;
    Ref<FeedbackPlayer> m_levelExitFeedback;
    /// The exit and the restart, which refuse a won try and look it.
    std::vector<Ref<InGameButton>> m_waysOutByHand;

    bool m_allowBackButton = false;
    bool m_isDayUnplayable = false;
    /// A won try leads only to what follows its win; the ways out by hand are refused.
    bool m_isWon = false;
    StarTally m_stars;
    /// The way from the end of the try to what follows it; a level that is left by hand cancels it.
    TaskHandle m_leadingOn;
    std::optional<bool> m_isProModeActiveCached;
    LevelExits m_exits;
    /// Made when a level that has a result screen is passed.
    std::shared_ptr<ResultScreenSettings> m_resultScreenSettings;

    COMPONENT(GameSceneController, SceneController,
              (m_levelNameParent, m_levelNameText, m_levelNumber, m_levelNumberText, m_fullscreenTransition,
               m_introArranger, m_exitConfirmationPopup, m_tips, m_shareableProducer, m_hintsTransitionFade,
               m_tutorialCounterIndicator, m_eventLevelIndicator, m_doodlesVisuals, m_celebration,
               m_resultTransitionTemplate, m_starDoodleTemplate, m_gravitySwitchButton, m_objectsAttractorButton,
               m_levelExitFeedback, m_waysOutByHand),
              (OnZoomLevelButtonPressed, OnExitButtonPressed, OnLeaveButtonPressed, FlipGravity,
               ToggleObjectsAttraction, StartPractice, FinishPractice, OnExitTutorialPressed, GoBackToMenu))
};

}  // namespace Tandwick
