/*
 * Runs one try of a level from loading to the next scene. OnAwake finds the level and builds the
 * Try that is asked wherever kinds of play differ; OnStart puts the level in place, numbers its
 * stars, starts the intro and then listens for the end. OnTryEnded starts a task that waits out
 * the celebration or the defeat and leads to the result or to a restart. Once m_isWon is set, the
 * exits by hand do nothing, and AbandonTry stops the waiting task when the player leaves earlier.
 */
#include "Game/Scenes/Gameplay/GameSceneController.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Launch.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/Audio/PlayMusic.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Play/OriginalSaveState.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Gameplay/ElementButtons.h"
#include "Game/Scenes/Gameplay/EventMission/MissionProcessor.h"
#include "Game/Scenes/Gameplay/GameWinConditions.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/MultiCandyCameraTracker.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Hints/FreeHintsLogic.h"
#include "Game/Scenes/Gameplay/Hints/HintsController.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Game/Scenes/Gameplay/Hints/HintsTransitionFade.h"
#include "Game/Scenes/Gameplay/InLevelTips.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Scenes/Gameplay/Logic/GameTime.h"
#include "Game/Scenes/Gameplay/Logic/LevelPause.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Quests/QuestGameplayManager.h"
#include "Game/Scenes/Gameplay/Utils/SiblingNumbering.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Gameplay/Visuals/GameIntroArranger.h"
#include "Game/Scenes/Gameplay/Visuals/GameOutroArranger.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/EventLevelIndicator.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicator.h"
#include "Game/Scenes/Gameplay/Visuals/Popups/InGamePopup.h"
#include "Game/Scenes/Gameplay/Visuals/Timers/LevelTimer.h"
#include "Game/Scenes/Gameplay/WinCelebration.h"
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"
#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Scenes/Shared/Notices/Notices.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Game/Shareables/ShareableProducer.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

REGISTER_COMPONENT(GameSceneController);

namespace {

// With no arranger tracked this is false, so a wait on it ends at once.
bool IsPlayingOutro() {
    return std::ranges::any_of(ObjectTracker::Get<GameOutroArranger>(), &GameOutroArranger::isPlayingOutro);
}

/// An event level tells its mission, its quest and its row before it is left.
bool HasPendingNotifications() {
    return std::ranges::any_of(ObjectTracker::Get<GameplayNotificationManager>(),
                               &GameplayNotificationManager::hasPendingNotifications);
}

void PauseGameTime(bool paused) {
    for (GameTime& time : ObjectTracker::Get<GameTime>()) {
        time.isPaused = paused;
    }
}

float SecondsPlayed() {
    // This needs a tracked GameTime. It is the same clock that the missions read, so both speak of
    // the same seconds.
    return ObjectTracker::GetAny<GameTime>()->timeSinceGameStart();
}

/// It is played as a custom level, so that the day which lacks its own is not credited with it.
void FallBackToFirstLevel(GameSceneSettings& play, const LevelPackRegistry& registry) {
    Log::Error("No level found. Will try to use some fallback level...");
    const LevelDescription first = registry.GetFirstLevelPack().GetFirstLevel();
    play.level = LevelDescription::invalid();
    play.originalSaveState = nullptr;
    // The template is loaded through temporary settings, so that the ones in play do not name the
    // first level.
    play.customLevelTemplate = GameSceneSettings{.level = first}.TryLoadLevelTemplate();
}

/// A day whose level cannot be loaded is not played: the player is told so on the way back.
void LeaveTheUnplayableDay(const GameSceneSettings& play, const LevelExits& exits) {
    // The date is copied into the function, which can therefore still be called after the scene's
    // settings are gone.
    const auto day = [date = play.level.levelDate()] {
        return std::vector<std::string>{LocalizedDateComponent::ToMonthDayString(date)};
    };
    if (auto* notices = Services::TryGet<Notices>()) {
        notices->Show({.title = "LEVEL_UNPLAYABLE_TITLE", .message = "LEVEL_UNPLAYABLE_MESSAGE", .arguments = day});
    }
    exits.GoBackToMenu(play);
}

/// Star ids follow the stars' order among their siblings, so that they stay the same from try to try. Says how many
/// stars there are.
int AssignStarIds() {
    return NumberInSiblingOrder(&Star::starId);
}

void CountAttempt(const GameSceneSettings& play) {
    LevelRecord* record = play.GetLevelRecord();
    // A level without a record has nowhere to count. The try that follows a hint's playback is
    // left out if the record says that the hint was used for free.
    if (record && !play.isReplay() && !(play.shouldPlayHintTransitionFinalizer && record->hintUsedForFree)) {
        record->OnLevelStarted();
    }
}

/// A partly solved level shows only the stars still missing, with a doodle where the others stood. Says how many
/// stars that hides.
int DisableAlreadyCollectedStars(const GameSceneSettings& play, const Template<>& doodle, SceneObject& doodles) {
    const LevelRecord* record = play.GetLevelRecord();
    // Once all stars have been collected, none is hidden and the whole level can be played again.
    if (!record || record->any.allStarsCollected() || play.isRecording() || play.isReplay()) {
        return 0;
    }
    int disabled = 0;
    for (Star& star : ObjectTracker::Get<Star>()) {
        // Stars in the scene are counted, not ids in the record, so an id without a star does not
        // add to the result. With two of three stars recorded, two are hidden and 2 is returned.
        if (std::ranges::count(record->starsCollectedIds, star.starId) > 0) {
            star.SetDisabled(true);
            ++disabled;
            doodle.Instantiate(doodles).SetPosition(star.Object().Position());
        }
    }
    return disabled;
}

void DisableWaysOutByHand(const std::vector<Ref<InGameButton>>& buttons) {
    constexpr float kDisabledAlpha = 0.45f;
    for (const Ref<InGameButton>& button : buttons) {
        button->SetEnabled(false);
        button->Object().GetOrAdd<CanvasGroup>().alpha = kDisabledAlpha;
    }
}

}  // namespace

// What kind of try this is.

bool GameSceneController::IsActiveReplayOrRecording() const {
    const Ref<HintsRecorder> recorder = ObjectTracker::GetAny<HintsRecorder>();
    // A replay counts for its whole length, a recording only while the recorder runs.
    return isReplay() || (settings().isRecording() && recorder && recorder->recording());
}

LevelDescription GameSceneController::levelDescription() const {
    return isPractice() ? LevelDescription(*m_registry, practiceLevelId()) : settings().level;
}

// The answer is settled at the first call and kept for the try. A crown stored by the win itself
// therefore cannot turn the same try into a pro one.
bool GameSceneController::IsProModeActive() {
    if (!m_isProModeActiveCached) {
        const bool isTodaysPlay = settings().isTodaysTry && !isReplay() && !settings().isRecording();
        const LevelRecord* record = m_player->GetProgress().TryGetLevelProgress(settings().level.levelDate());
        m_isProModeActiveCached = isTodaysPlay && record && record->any.crownCollected();
    }
    return *m_isProModeActiveCached;
}

// The start.

void GameSceneController::OnAwake() {
    // MissionProcessor and GameHacks reach this controller through the tracker.
    ObjectTracker::Track(*this);
    m_player = &Services::Get<PlayerProgress>();
    m_registry = &Services::Get<LevelPackRegistry>();
    IMonthlyContext& month = Services::Get<IMonthlyContext>();
    m_exits = LevelExits(m_fullscreenTransition, m_levelExitFeedback, month);
    // A level already placed under this object will do without a template.
    if (!settings().TryLoadLevelTemplate() && !Object().GetInChildren<LevelInfo>()) {
        // Only a scene that was given no level at all plays a stand-in: another day's level would pass for this one.
        if (settings().level.isValid()) {
            // The day is only marked here; OnStart leaves it before any of the level is set up.
            m_isDayUnplayable = true;
        } else {
            FallBackToFirstLevel(settings(), *m_registry);
        }
    }
    // The reports must exist before the try, which is handed a reference to them.
    m_reports.emplace(Services::Get<Analytics>(), Services::Get<Telemetry>(), Services::Get<OrvaneLeaderboards>(),
                      Services::Get<ILeaguesService>(), Services::Get<RateMeManager>(),
                      Services::TryGet<DailyBonuses>());
    m_try = Try::Of(settings(), *m_player, *m_registry, month, *m_reports,
                    {.levelNumber = m_levelNumber,
                     .levelNumberText = m_levelNumberText,
                     .tutorialCounter = m_tutorialCounterIndicator,
                     .eventIndicator = m_eventLevelIndicator,
                     .celebration = m_celebration,
                     .shareableProducer = m_shareableProducer,
                     .resultTransition = m_resultTransitionTemplate});
    // These effects are optional services, hence TryGet; whatever they still show from the scene
    // before is stopped.
    if (auto* dust = Services::TryGet<DustParticlesEffect>()) {
        dust->StopEffect(true);
    }
    if (auto* shadow = Services::TryGet<ScreenShadowEffect>()) {
        shadow->StopEffect(true);
    }
    month.menuMusicAudioClip().SetUpdatesEnabled(true);
    m_try->Prepare(Object());
}

void GameSceneController::OnStart() {
    if (m_isDayUnplayable) {
        LeaveTheUnplayableDay(settings(), m_exits);
        return;
    }
    GameSceneSettings& play = settings();
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    play.isTodaysTry = play.IsTodaysLevel(now);
    // Restarts copy the settings, so a state that is already there dates from the first try and
    // must not be replaced by a later one.
    if (!play.originalSaveState && play.level.isValid()) {
        play.originalSaveState = OriginalSaveState::Create(play.level, m_player->GetProgress(),
                                                           Services::Get<WinStreakRewards>(), *m_registry, now);
    }
    // A level that is already in the scene is kept, and no second one is put beside it.
    if (const Template<LevelInfo> level = play.levelTemplate(); level && !ObjectTracker::Exists<LevelInfo>()) {
        m_levelNameParent->SetActive(Application::IsDebugBuild());
        m_levelNameText->text = level->Object().Name();
        m_try->ShowLabels(play, *level);
        level.Instantiate();
    }
    // Neither the scene nor a template gave a level, so there is nothing to play.
    if (!ObjectTracker::Exists<LevelInfo>()) {
        GoBackToMenu();
        return;
    }
    // The level has to be in place by now, as this sorts the objects that exist already.
    ObjectTracker::SortExistingObjectsByHierarchy();
    auto& menus = Services::Get<MenuContext>();
    play.level.isValid() && !isTutorialOrPractice() ? menus.OnLevelSelected(play.level) : menus.ResetSelectedLevel();
    m_elementButtons->SetUp();
    CountAttempt(play);
    for (MultiCandyCameraTracker& tracker : ObjectTracker::Get<MultiCandyCameraTracker>()) {
        tracker.Init();
    }
    StartIntro();
    Services::Get<OrvaneController>().SetOrvaneUIButtonVisible(false);
    // Ids are given before the next line compares them with the record. Three stars of which two
    // were collected give a total of 3 and collectedBefore of 2, and picking up the last one sets
    // collectedThisTry to 1.
    m_stars.total = AssignStarIds();
    m_stars.collectedBefore = DisableAlreadyCollectedStars(play, m_starDoodleTemplate, m_doodlesVisuals->Object());
    EventBus::Listen<OnStarCollected>(*this, [this] { ++m_stars.collectedThisTry; });
    for (QuestGameplayManager& quest : ObjectTracker::Get<QuestGameplayManager>()) {
        quest.Initialize();
    }
    if (play.level.isValid()) {
        m_doodlesVisuals->Init(play.level);
    } else {
        m_doodlesVisuals->InitWithCurrentContext();
    }
    m_reports->OnLevelStarted(play);
    for (MissionProcessor& mission : ObjectTracker::Get<MissionProcessor>()) {
        mission.ProcessSequenceStart();
    }
    // The end is connected last, so that OnTryEnded finds the stars, the reports and the missions
    // ready.
    m_winConditions->onFinished.Connect(*this, &GameSceneController::OnTryEnded);
}

// All signals of the intro are connected before PlayIntroAnimation, so that none sent while it
// starts is missed.
void GameSceneController::StartIntro() {
    const TryIntro intro = m_try->Intro(settings());
    if (intro.isLesson) {
        m_introArranger->isTutorial = true;
        Object().Add<PlayMusic>().SetMusicMode(PlayMusic::Mode::Pause);
    }
    if (intro.waitsForGreeting) {
        // The clock stands still until the mascot's greeting is over, so the greeting does not
        // count towards the time played.
        PauseGameTime(true);
        Keep(m_introArranger->onGlumphGreetingsFinished.Connect([] { PauseGameTime(false); }));
    }
    // Until the interface is active, OnExitButtonPressed ignores the press.
    Keep(m_introArranger->onUiActivated.Connect([this] { m_allowBackButton = true; }));
    auto& freeHints = Services::Get<FreeHintsLogic>();
    Keep(m_introArranger->onIntroFinished.Connect([this, &freeHints] {
        m_tips->OnIntroFinished(*m_player, freeHints);
        Launch::Reached("A level takes touches");
    }));
    freeHints.OnLevelStarted(settings().startReason, settings().shouldPlayHintTransitionFinalizer);
    m_introArranger->PlayIntroAnimation(settings().startReason, settings().shouldPlayHintTransitionFinalizer);
    if (settings().shouldPlayHintTransitionFinalizer) {
        m_hintsTransitionFade->PlayTransitionFinalizer();
    }
}

// The end of the try.

void GameSceneController::OnTryEnded(OnGameFinished finish) {
    // The crown is filled in on this method's own copy, before the hints and the outro read it.
    finish.crownReceived = m_stars.crownEarned();
    m_hints->OnLevelFinished(finish);
    for (const Ref<LevelTimer>& timer : m_timers) {
        timer->Stop();
    }
    m_outroArranger->HandleGameFinished(finish);
    // The task is kept so that AbandonTry can cancel it during the waits.
    m_leadingOn = Run(finish.victory ? LeadToResult() : LeadToRestart());
}

// The win is recorded before the first wait, so the result does not depend on how long the
// celebration takes. The outro and then the pending notifications are waited for, as the result
// takes the player away from the level.
Task<> GameSceneController::LeadToResult() {
    OnLevelPassed();
    co_await Seconds(m_winConditions->resultScreenDelay(isReplay()));
    co_await Seconds(m_winConditions->additionalResultScreenDelay());
    co_await While(IsPlayingOutro);
    co_await While(HasPendingNotifications);
    ShowResultScreen();
}

Task<> GameSceneController::LeadToRestart() {
    co_await Seconds(m_winConditions->levelRestartDelay());
    co_await Seconds(m_winConditions->additionalRestartDelay());
    // A test replay that fails moves on to the next hint instead of repeating the level.
    if (settings().isTestReplay()) {
        TestNextHint();
        co_return;
    }
    RestartLevel(LevelStartReason::Defeat);
}

void GameSceneController::OnLevelPassed() {
    // Here m_isWon stays false, which is why TestNextHint can still restart by hand after a replay
    // has succeeded.
    if (IsActiveReplayOrRecording()) {
        return;
    }
    // From here on the try is the result's: a restart or an exit by hand would throw it away.
    m_isWon = true;
    m_allowBackButton = false;
    DisableWaysOutByHand(m_waysOutByHand);
    // The time is read once, so that the analytics and the record hold the same value.
    const float seconds = SecondsPlayed();
    if (!settings().level.isValid()) {
        m_reports->SendGameFinishedAnalytics(settings(), LevelFinishReason::Success, m_stars, seconds);
    }
    m_try->RecordWin(settings(), {.stars = m_stars,
                                  .seconds = seconds,
                                  .isProMode = IsProModeActive(),
                                  .now = Services::Get<ProtectedTime>().UtcNow()});
}

void GameSceneController::ShowResultScreen() {
    if (settings().isTestReplay()) {
        TestNextHint();
        return;
    }
    // A replay plays its way back to the game here and then returns at the next check, without
    // reaching LeaveWon.
    if (isReplay()) {
        m_hintsTransitionFade->PlayTransitionHintToGameplay();
    }
    // A recording ends with its popup.
    if (IsActiveReplayOrRecording()) {
        return;
    }
    m_allowBackButton = false;
    m_try->LeaveWon(settings(), m_exits);
}

// The buttons.

void GameSceneController::OnZoomLevelButtonPressed() {
    // A won try shows its result, and the back key that pauses a level does nothing here.
    if (m_isWon) {
        return;
    }
    for (CameraLogicNotepadScaling& camera : ObjectTracker::Get<CameraLogicNotepadScaling>()) {
        camera.SetZoomedOut(!camera.isZoomedOut());
        // The pause follows the camera: zoomed out means paused, zoomed in means playing.
        SetLevelPaused(camera.isZoomedOut());
    }
    m_tips->OnZoomLevelButtonPressed(m_player->GetProgress());
}

void GameSceneController::OnExitButtonPressed() {
    if (!m_allowBackButton) {
        return;
    }
    // Without a confirmation to show, the player leaves at once.
    const std::optional<InGamePopupType> confirmation = m_try->ExitConfirmation();
    if (!confirmation) {
        GoBackToMenu();
        return;
    }
    m_exitConfirmationPopup->Show(*confirmation);
    m_celebration->HideMessage();
}

void GameSceneController::OnLeaveButtonPressed() {
    // A lesson asks whether to leave over the level in play, as its exit button does.
    const bool isPaused =
        std::ranges::any_of(ObjectTracker::Get<CameraLogicNotepadScaling>(),
                            [](const CameraLogicNotepadScaling& camera) { return camera.isZoomedOut(); });
    // Zooming back in ends the pause first, so that a confirmation appears over a running level.
    if (isPaused) {
        OnZoomLevelButtonPressed();
    }
    OnExitButtonPressed();
}

// The ways out.

void GameSceneController::RestartLevel(LevelStartReason reason) {
    const bool isByHand =
        reason == LevelStartReason::ManualRestart || reason == LevelStartReason::ManualRestartWithStarsReset;
    if (Scenes::IsSomeSceneCurrentlyLoading() || (m_isWon && isByHand)) {
        return;
    }
    m_allowBackButton = false;
    // The mark is taken off the copied tips and set again only if this very restart resets the
    // stars, so it does not stick to the tries after that.
    AllowedInGameHints tips = Without(settings().allowedHints, AllowedInGameHints::AllStarsReset);
    if (reason == LevelStartReason::ManualRestartWithStarsReset) {
        m_try->ForgetCollectedStars(settings());
        tips = tips | AllowedInGameHints::AllStarsReset;
    }
    // Only a restart by hand or a defeat is reported as a finish; restarts for other reasons send
    // nothing.
    if (isByHand || reason == LevelStartReason::Defeat) {
        const LevelFinishReason finish = isByHand ? LevelFinishReason::Restart : LevelFinishReason::Fail;
        m_reports->SendGameFinishedAnalytics(settings(), finish, m_stars, SecondsPlayed());
    }
    // The try learns of the restart before the scene is switched, while its stars and time can
    // still be read.
    m_try->OnRestart(settings(), reason, SecondsPlayed());
    RawRestartLevel([&](GameSceneSettings& next) {
        next.startReason = reason;
        next.allowedHints = tips;
    });
}

void GameSceneController::RawRestartLevel(const std::function<void(GameSceneSettings&)>& settingsTweaker) {
    // A won try's stars are kept by its result screen.
    if (!m_isWon && !IsActiveReplayOrRecording()) {
        m_try->KeepStarsOfUnwonTry(settings());
    }
    // The next try starts from a copy of these settings, which carries over the original save
    // state. The tweaker runs last and may overrule anything set here; an empty one is allowed.
    GameSceneSettings next = settings();
    next.shouldPlayHintTransitionFinalizer = false;
    if (settingsTweaker) {
        settingsTweaker(next);
    }
    Scenes::SwitchTo<GameSceneController>(std::move(next));
}

void GameSceneController::TestNextHint() {
    // When there is no further hint to go to, the same level is played again.
    if (!m_exits.TestNextHint(settings(), *m_registry)) {
        RestartLevel(LevelStartReason::ManualRestart);
    }
}

void GameSceneController::StartPractice() {
    m_allowBackButton = false;
    m_exits.StartPractice(settings());
}

void GameSceneController::FinishPractice() {
    if (m_isWon) {
        return;
    }
    // All practice levels are marked as done and committed before leaving, even if some were not
    // played.
    m_player->GetProgress().practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    m_player->CommitProgress();
    GoBackToMenu();
}

void GameSceneController::OnExitTutorialPressed() {
    if (m_isWon) {
        return;
    }
    GameProgress& progress = m_player->GetProgress();
    progress.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
    m_player->CommitProgress();
    // The tutorial is done with in either case. With 5 practice levels and 5 completed the player
    // goes to the menu; with 2 completed, practice starts.
    if (progress.practiceLevelsCompleted >= Services::Get<PracticeLevels>().LevelsCount()) {
        GoBackToMenu();
        return;
    }
    // GoBackToMenu abandons the try itself; on the way to practice it has to be done here.
    AbandonTry();
    StartPractice();
}

void GameSceneController::GoBackToMenu() {
    if (m_isWon) {
        return;
    }
    // The waiting task is cancelled before leaving. Otherwise a press during the delay after a
    // defeat could still be followed by the automatic restart.
    AbandonTry();
    m_allowBackButton = false;
    if (!IsActiveReplayOrRecording()) {
        // Stars picked up in a try that was not won are kept, except in a replay or during a
        // recording.
        m_try->KeepStarsOfUnwonTry(settings());
    }
    m_exits.GoBackToMenu(settings());
}

void GameSceneController::AbandonTry() {
    // The exit is reported first, with the stars and the time as they stand when the player
    // leaves.
    m_reports->SendGameFinishedAnalytics(settings(), LevelFinishReason::Exit, m_stars, SecondsPlayed());
    m_leadingOn.Cancel();
    GameWinConditions::StopAll();
}

}  // namespace Tandwick
