#include "Game/Scenes/Gameplay/GameSceneController.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Launch.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Audio/PlayMusic.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Play/LevelCompletion.h"
#include "Game/Play/OriginalSaveState.h"
#include "Game/Scenes/Gameplay/EventMission/MissionProcessor.h"
#include "Game/Scenes/Gameplay/GameWinConditions.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/AttractorEnvironmentButton.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/MultiCandyCameraTracker.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcherEnvironmentButton.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Hints/FreeHintsLogic.h"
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
#include "Game/Scenes/Gameplay/WinCelebration.h"
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"
#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Scenes/Shared/Notices/Notices.h"
#include "Game/Scenes/Shared/ResultScreenSettings.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Game/Shareables/ShareableProducer.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

REGISTER_COMPONENT(GameSceneController);

namespace {

OrvaneController& Player() {
    return Services::Get<OrvaneController>();
}

EventRun& CurrentRun() {
    return Services::Get<LiveEventsManager>().run;
}

const ITutorialLevels& LessonsOf(const GameSceneSettings& settings) {
    if (settings.isTutorial) {
        return Services::Get<TutorialLevels>();
    }
    return Services::Get<PracticeLevels>();
}

bool IsPlayingOutro() {
    return std::ranges::any_of(ObjectTracker::Get<GameOutroArranger>(), &GameOutroArranger::isPlayingOutro);
}

/// An event level tells its mission, its quest and its row before it is left.
bool HasPendingNotifications() {
    return std::ranges::any_of(ObjectTracker::Get<GameplayNotificationManager>(),
                               &GameplayNotificationManager::hasPendingNotifications);
}

/// The scenery of these themes leaves no room for the day.
bool ThemeHidesDayLabel() {
    const Asset<LevelSeasonalVisuals>& visuals = Services::Get<IMonthlyContext>().activeVisuals();
    return visuals && (visuals->visualsId == "Space" || visuals->visualsId == "Valentine2");
}

void PauseGameTime(bool paused) {
    for (GameTime& time : ObjectTracker::Get<GameTime>()) {
        time.isPaused = paused;
    }
}

/// An element that has a key of its own on the page needs no button of the interface.
template <class Element, class Key>
void ShowKeyOrButton(SceneObject& button) {
    const bool hasElement = ObjectTracker::Exists<Element>();
    const Ref<Key> key = ObjectTracker::GetAny<Key>();
    if (key) {
        key->Object().SetActive(hasElement);
    }
    button.SetActive(hasElement && !key);
}

}  // namespace

// What kind of try this is.

bool GameSceneController::IsActiveReplayOrRecording() const {
    const Ref<HintsRecorder> recorder = ObjectTracker::GetAny<HintsRecorder>();
    return isReplay() || (isRecording() && recorder && recorder->recording());
}

LevelDescription GameSceneController::levelDescription() const {
    return isPractice() ? LevelDescription(Services::Get<LevelPackRegistry>(), practiceLevelId()) : settings().level;
}

std::string GameSceneController::eventLevelName() const {
    return settings().customLevelTemplate ? LevelLoader::NameOf(settings().customLevelTemplate) : std::string();
}

bool GameSceneController::IsProModeActive() {
    if (!m_isProModeActiveCached) {
        const bool isTodaysPlay = settings().isTodaysTry && !isReplay() && !isRecording();
        const LevelRecord* record = Player().GetProgress().TryGetLevelProgress(settings().level.levelDate());
        m_isProModeActiveCached = isTodaysPlay && record && record->any.crownCollected();
    }
    return *m_isProModeActiveCached;
}

std::optional<GameSceneController::EventStanding> GameSceneController::IsEventModeActive() const {
    if (!isEvent()) {
        return std::nullopt;
    }
    EventStanding run{.previousLevelTime = CurrentRun().GetLevelSequenceTimeSpend()};
    if (const LiveEventData& data = Player().GetProgress().eventData; data.HasData()) {
        run.bestTime = data.current->bestLevelSequenceResult.totalTime;
        run.bestStars = data.current->bestLevelSequenceResult.stars;
    }
    return run;
}

int GameSceneController::EventCollectedStars() const {
    return isEvent() ? CurrentRun().GetLevelSequenceCollectedStars() : 0;
}

// The start.

void GameSceneController::OnAwake() {
    ObjectTracker::Track(*this);
    m_exits = LevelExits(m_fullscreenTransition, m_levelExitFeedback);
    if (!settings().TryLoadLevelTemplate() && !Object().GetInChildren<LevelInfo>()) {
        // Only a scene that was given no level at all plays a stand-in: another day's level would pass for this one.
        if (settings().level.isValid()) {
            m_isDayUnplayable = true;
        } else {
            FallBackToFirstLevel();
        }
    }
    if (auto* dust = Services::TryGet<DustParticlesEffect>()) {
        dust->StopEffect(true);
    }
    if (auto* shadow = Services::TryGet<ScreenShadowEffect>()) {
        shadow->StopEffect(true);
    }
    Services::Get<IMonthlyContext>().menuMusicAudioClip().SetUpdatesEnabled(true);
    if (const auto& missions = Player().GetProgress().eventData.mission;
        isEvent() && missions && missions->hasActive()) {
        Object().Add<MissionProcessor>();
    }
    if (isEvent() && Player().GetProgress().eventData.quest && !ObjectTracker::Exists<QuestGameplayManager>()) {
        Object().Add<QuestGameplayManager>();
    }
}

void GameSceneController::FallBackToFirstLevel() {
    Log::Error("No level found. Will try to use some fallback level...");
    const LevelDescription first = Services::Get<LevelPackRegistry>().GetFirstLevelPack().GetFirstLevel();
    // It is played as a custom level, so that the day which lacks its own is not credited with it.
    settings().level = LevelDescription::invalid();
    settings().originalSaveState = nullptr;
    settings().customLevelTemplate = GameSceneSettings{.level = first}.TryLoadLevelTemplate();
}

void GameSceneController::OnEnable() {
    EventBus::Listen<OnStarCollected>(*this, [this] { ++m_stars.collectedThisTry; });
}

void GameSceneController::LeaveTheUnplayableDay() {
    const auto day = [date = settings().level.levelDate()] {
        return std::vector<std::string>{LocalizedDateComponent::ToMonthDayString(date)};
    };
    if (auto* notices = Services::TryGet<Notices>()) {
        notices->Show({.title = "LEVEL_UNPLAYABLE_TITLE", .message = "LEVEL_UNPLAYABLE_MESSAGE", .arguments = day});
    }
    m_exits.GoBackToMenu(settings());
}

void GameSceneController::OnStart() {
    if (m_isDayUnplayable) {
        LeaveTheUnplayableDay();
        return;
    }
    GameSceneSettings& play = settings();
    play.isTodaysTry = play.IsTodaysLevel();
    if (!play.originalSaveState && play.level.isValid()) {
        play.originalSaveState =
            OriginalSaveState::Create(play.level, Player().GetProgress(), Services::Get<WinStreakRewards>(),
                                      Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow());
    }
    if (const Template<LevelInfo> level = play.levelTemplate(); level && !ObjectTracker::Exists<LevelInfo>()) {
        ShowLabels(*level);
        level.Instantiate();
    }
    if (!ObjectTracker::Exists<LevelInfo>()) {
        GoBackToMenu();
        return;
    }
    ObjectTracker::SortExistingObjectsByHierarchy();
    auto& menus = Services::Get<MenuContext>();
    play.level.isValid() && !isTutorialOrPractice() ? menus.OnLevelSelected(play.level) : menus.ResetSelectedLevel();
    SetUpSpecialButtons();
    CountAttempt();
    for (MultiCandyCameraTracker& tracker : ObjectTracker::Get<MultiCandyCameraTracker>()) {
        tracker.Init();
    }
    StartIntro();
    Player().SetOrvaneUIButtonVisible(false);
    AssignStarIds();
    DisableAlreadyCollectedStars();
    for (QuestGameplayManager& quest : ObjectTracker::Get<QuestGameplayManager>()) {
        quest.Initialize();
    }
    if (play.level.isValid()) {
        m_doodlesVisuals->Init(play.level);
    } else {
        m_doodlesVisuals->InitWithCurrentContext();
    }
    LevelReports::OnLevelStarted(play);
    for (MissionProcessor& mission : ObjectTracker::Get<MissionProcessor>()) {
        mission.ProcessSequenceStart();
    }
    // The last to hear of the end: the hints, the timers and the outro have taken it in before the try leads on.
    EventBus::Listen(*this, &GameSceneController::LeadOn);
}

void GameSceneController::LeadOn(const OnGameFinished& finish) {
    m_leadingOn = Run(finish.victory ? LeadToResult() : LeadToRestart());
}

Task<> GameSceneController::LeadToResult() {
    OnLevelPassed();
    const Ref<GameWinConditions> conditions = ObjectTracker::GetAny<GameWinConditions>();
    co_await Seconds(conditions->resultScreenDelay(isReplay()));
    co_await Seconds(conditions->additionalResultScreenDelay());
    co_await While(IsPlayingOutro);
    co_await While(HasPendingNotifications);
    ShowResultScreen();
}

Task<> GameSceneController::LeadToRestart() {
    const Ref<GameWinConditions> conditions = ObjectTracker::GetAny<GameWinConditions>();
    co_await Seconds(conditions->levelRestartDelay());
    co_await Seconds(conditions->additionalRestartDelay());
    if (isTestReplay()) {
        TestNextHint();
        co_return;
    }
    RestartLevel(LevelStartReason::Defeat);
}

void GameSceneController::ShowLabels(const LevelInfo& level) {
    m_levelNameParent->SetActive(Application::IsDebugBuild());
    m_levelNameText->text = level.Object().Name();
    if (settings().level.isValid() && !isPractice()) {
        m_levelNumberText->text = LocalizedDateComponent::ToMonthDayString(settings().level.levelDate());
        m_levelNumber->SetActive(!ThemeHidesDayLabel());
    } else if (isTutorialOrPractice()) {
        const ITutorialLevels& lessons = LessonsOf(settings());
        m_tutorialCounterIndicator->Init(settings().tutorialLevelId + 1, lessons.LevelsCount(),
                                         isTutorial() ? CounterIndicatorType::Tutorial : CounterIndicatorType::Practice,
                                         level.metadata.isDarkenedLevel);
        lessons.PreloadLevel(settings().tutorialLevelId + 1);
    } else if (isEvent()) {
        auto& run = CurrentRun();
        m_eventLevelIndicator->Init(run.GetCurrentEventLevelNumber(eventLevelName()), run.GetLevelsTotalCount(),
                                    CounterIndicatorType::Event, false);
    } else if (isEventTutorial()) {
        auto& run = CurrentRun();
        m_eventLevelIndicator->Init(run.GetCurrentEventTutorialNumber(eventLevelName()),
                                    run.GetTutorialTotalLevelCount(), CounterIndicatorType::EventTutorial, false);
    }
}

void GameSceneController::SetUpSpecialButtons() {
    ShowKeyOrButton<GravitySwitcher, GravitySwitcherEnvironmentButton>(*m_gravitySwitchButton);
    ShowKeyOrButton<ObjectsAttractor, AttractorEnvironmentButton>(*m_objectsAttractorButton);
    if (const Ref<GravitySwitcher> switcher = ObjectTracker::GetAny<GravitySwitcher>()) {
        switcher->CreateFallingDoodles();
    }
}

void GameSceneController::CountAttempt() {
    LevelRecord* record = settings().GetLevelRecord();
    if (record && !isReplay() && !(settings().shouldPlayHintTransitionFinalizer && record->hintUsedForFree)) {
        record->OnLevelStarted();
    }
}

void GameSceneController::StartIntro() {
    if (isTutorialOrPractice() || isEventTutorial()) {
        m_introArranger->isTutorial = true;
        Object().Add<PlayMusic>().SetMusicMode(PlayMusic::Mode::Pause);
    }
    if (isEvent() && isNewLevel()) {
        PauseGameTime(true);
        Keep(m_introArranger->onGlumphGreetingsFinished.Connect([] { PauseGameTime(false); }));
    }
    Keep(m_introArranger->onUiActivated.Connect([this] { m_allowBackButton = true; }));
    Keep(m_introArranger->onIntroFinished.Connect([this] {
        m_tips->OnIntroFinished();
        Launch::Reached("A level takes touches");
    }));
    Services::Get<FreeHintsLogic>().OnLevelStarted(settings().startReason,
                                                   settings().shouldPlayHintTransitionFinalizer);
    m_introArranger->PlayIntroAnimation(settings().startReason, settings().shouldPlayHintTransitionFinalizer);
    if (settings().shouldPlayHintTransitionFinalizer) {
        m_hintsTransitionFade->PlayTransitionFinalizer();
    }
}

void GameSceneController::AssignStarIds() {
    m_stars.total = NumberInSiblingOrder(&Star::starId);
}

void GameSceneController::DisableAlreadyCollectedStars() {
    const LevelRecord* record = settings().GetLevelRecord();
    if (!record || record->any.allStarsCollected() || isRecording() || isReplay()) {
        return;
    }
    for (Star& star : ObjectTracker::Get<Star>()) {
        if (std::ranges::count(record->starsCollectedIds, star.starId) > 0) {
            star.SetDisabled(true);
            ++m_stars.collectedBefore;
            m_starDoodleTemplate.Instantiate(m_doodlesVisuals->Object()).SetPosition(star.Object().Position());
        }
    }
}

// The buttons.

void GameSceneController::OnZoomLevelButtonPressed() {
    // A won try shows its result, and the back key that pauses a level does nothing here.
    if (m_isWon) {
        return;
    }
    for (CameraLogicNotepadScaling& camera : ObjectTracker::Get<CameraLogicNotepadScaling>()) {
        camera.SetZoomedOut(!camera.isZoomedOut());
        SetLevelPaused(camera.isZoomedOut());
    }
    m_tips->OnZoomLevelButtonPressed();
}

void GameSceneController::OnExitButtonPressed() {
    if (!m_allowBackButton) {
        return;
    }
    if (!isTutorialOrPractice()) {
        GoBackToMenu();
        return;
    }
    m_exitConfirmationPopup->Show(isTutorial() ? InGamePopupType::TutorialExitConfirmation
                                               : InGamePopupType::PracticeExitConfirmation);
    m_celebration->HideMessage();
}

void GameSceneController::OnLeaveButtonPressed() {
    // A lesson asks whether to leave over the level in play, as its exit button does.
    const bool isPaused =
        std::ranges::any_of(ObjectTracker::Get<CameraLogicNotepadScaling>(),
                            [](const CameraLogicNotepadScaling& camera) { return camera.isZoomedOut(); });
    if (isPaused) {
        OnZoomLevelButtonPressed();
    }
    OnExitButtonPressed();
}

void GameSceneController::FlipGravity() {
    for (GravitySwitcher& switcher : ObjectTracker::Get<GravitySwitcher>()) {
        switcher.FlipGravity();
    }
}

void GameSceneController::ToggleObjectsAttraction() {
    for (ObjectsAttractor& attractor : ObjectTracker::Get<ObjectsAttractor>()) {
        attractor.ToggleAttraction();
    }
}

// The end of a won try.

float GameSceneController::SecondsPlayed() const {
    return ObjectTracker::GetAny<GameTime>()->timeSinceGameStart();
}

void GameSceneController::SendGameFinishedAnalytics(LevelFinishReason reason) const {
    LevelReports::SendGameFinishedAnalytics(settings(), reason, m_stars, SecondsPlayed());
}

void GameSceneController::OnLevelPassed() {
    if (IsActiveReplayOrRecording()) {
        return;
    }
    // From here on the try is the result's: a restart or an exit by hand would throw it away.
    m_isWon = true;
    m_allowBackButton = false;
    DisableWaysOutByHand();
    if (!settings().level.isValid()) {
        SendGameFinishedAnalytics(LevelFinishReason::Success);
    }
    if (isEvent() || isEventTutorial()) {
        m_eventLevelIndicator->PlayCurrentEventLevelCompletedAnimation();
    }
    if (isEvent()) {
        ProcessEventLevelEnd();
    } else if (settings().isAnyTutorial()) {
        ProcessLessonEnd();
    } else {
        ProcessScoredLevelEnd();
    }
}

void GameSceneController::ProcessEventLevelEnd() {
    const std::string levelName = eventLevelName();
    const auto outcome =
        LevelCompletion::RecordEventLevel(Player().GetProgress(), Services::Get<LiveEventsManager>(),
                                          Services::Get<ProtectedTime>().UtcNow(), levelName, m_stars, SecondsPlayed());
    LevelReports::CommitAndReportEventLevel(levelName, outcome);
    m_celebration->ShowEventCelebrationMessage(outcome.isSequencePassed, outcome.totalPoints,
                                               outcome.previousBestScore);
}

void GameSceneController::ProcessLessonEnd() {
    if (isTutorial()) {
        LevelCompletion::RecordTutorial(Player().GetProgress(), Services::Get<TutorialLevels>().LevelsCount(),
                                        settings().tutorialLevelId);
        LevelReports::CommitAndReportTutorial(settings());
    } else {
        if (CurrentRun().MarkTutorialLevelAsPassed(Player().GetProgress().eventData, eventLevelName())) {
            Player().CommitProgress();
        }
    }
    ShowCelebrationMessage(false);
}

void GameSceneController::ProcessScoredLevelEnd() {
    const GameSceneSettings& play = settings();
    LevelCompletion::Outcome outcome;
    if (isPractice()) {
        outcome =
            LevelCompletion::RecordPractice(Player().GetProgress(), play.tutorialLevelId, m_stars, SecondsPlayed());
        LevelReports::CommitAndReportPractice(play);
    } else if (play.level.isValid()) {
        const float seconds = SecondsPlayed();
        const auto result = LevelCompletion::RecordCalendarLevel(
            Player().GetProgress(), Services::Get<DailyBonuses>(), Services::Get<LevelPackRegistry>(),
            Services::Get<ProtectedTime>().UtcNow(), {.day = play.level.levelDate(), .isTodaysTry = play.isTodaysTry},
            m_stars, seconds);
        LevelReports::CommitAndReportCalendarLevel(play, m_stars, seconds, result);
        outcome = result.outcome;
    }
    const std::shared_ptr<ShareableInfo>& recording = m_shareableProducer->GetShareableInfo();
    if (recording) {
        recording->attempts = outcome.attempts;
        recording->crownEarned = m_stars.crownEarned();
    }
    m_resultScreenSettings = std::make_shared<ResultScreenSettings>(ResultScreenSettings{
        .shareableInfo = recording,
        .customLevelTemplate = play.customLevelTemplate,
        .level = play.level,
        .backToMenuScreen = play.backToMenuScreen,
        .originalSaveState = play.originalSaveState,
        .allowedHints = play.allowedHints,
        .goldenVisuals = m_stars.allCollected(),
        .todayLevelCurrentScore = outcome.todayLevelCurrentScore,
        .todayLevelBestScore = outcome.todayLevelBestScore,
        .isTodaysTry = play.isTodaysTry,
        .isPractice = play.isPractice,
        .tutorialLevelId = play.tutorialLevelId,
        .analyticsLevelLaunchedFrom = play.analyticsLevelLaunchedFrom,
    });
    ShowCelebrationMessage(outcome.improvedResult);
}

void GameSceneController::ShowCelebrationMessage(bool improvedResult) {
    const LevelRecord* record = settings().GetLevelRecord();
    CelebrationMessage::Win win{.starsCollected = m_stars.collected(),
                                .starsTotal = m_stars.total,
                                .improvedResult = improvedResult,
                                .attempts = record ? record->attemptsBeforeTenStarsOneTry : 1,
                                .isTutorial = settings().isAnyTutorial(),
                                .isProMode = IsProModeActive()};
    if (m_resultScreenSettings) {
        win.todayLevelCurrentScore = m_resultScreenSettings->todayLevelCurrentScore;
        win.todayLevelBestScore = m_resultScreenSettings->todayLevelBestScore;
    }
    m_celebration->ShowCelebrationMessage(win);
}

void GameSceneController::ShowResultScreen() {
    if (isTestReplay()) {
        TestNextHint();
        return;
    }
    if (isReplay()) {
        m_hintsTransitionFade->PlayTransitionHintToGameplay();
    }
    // A recording ends with its popup.
    if (IsActiveReplayOrRecording()) {
        return;
    }
    m_allowBackButton = false;
    if (isTutorial()) {
        m_exits.ShowNextTutorial(settings());
    } else if (isEvent() || isEventTutorial()) {
        m_exits.ShowNextEventLevel(settings());
    } else if (m_resultScreenSettings) {
        m_shareableProducer->CreateASharableRenderTexture();
        m_exits.ShowResultScreen(*m_resultScreenSettings, m_resultTransitionTemplate);
    }
}

// The ways out.

void GameSceneController::RestartLevel(LevelStartReason reason) {
    const bool isByHand =
        reason == LevelStartReason::ManualRestart || reason == LevelStartReason::ManualRestartWithStarsReset;
    if (Scenes::IsSomeSceneCurrentlyLoading() || (m_isWon && isByHand)) {
        return;
    }
    m_allowBackButton = false;
    AllowedInGameHints tips = Without(settings().allowedHints, AllowedInGameHints::AllStarsReset);
    if (reason == LevelStartReason::ManualRestartWithStarsReset) {
        ResetCollectedStars();
        tips = tips | AllowedInGameHints::AllStarsReset;
    }
    if (isByHand) {
        SendGameFinishedAnalytics(LevelFinishReason::Restart);
    } else if (reason == LevelStartReason::Defeat) {
        SendGameFinishedAnalytics(LevelFinishReason::Fail);
    }
    if (isEvent() || isEventTutorial()) {
        for (MissionProcessor& mission : ObjectTracker::Get<MissionProcessor>()) {
            mission.ProcessRestart(reason);
        }
        for (QuestGameplayManager& quest : ObjectTracker::Get<QuestGameplayManager>()) {
            quest.ProcessRestart(reason);
        }
        CurrentRun().ProcessEventLevelRestart(eventLevelName(), SecondsPlayed());
    }
    RawRestartLevel([&](GameSceneSettings& next) {
        next.startReason = reason;
        next.allowedHints = tips;
    });
}

void GameSceneController::KeepPracticeStarsOfThisTry() {
    // A won try's stars are kept by its result screen.
    if (!isPractice() || m_isWon || IsActiveReplayOrRecording()) {
        return;
    }
    const std::shared_ptr<ShareableInfo>& recording = m_shareableProducer->GetShareableInfo();
    const std::vector<int> ids = recording ? recording->StarIdsOfThisTry() : std::vector<int>();
    if (ids.empty()) {
        return;
    }
    Player().GetProgress().SaveCollectedStarsIds(practiceLevelId(), ids);
    Player().CommitProgress();
}

void GameSceneController::ResetCollectedStars() {
    if (isTutorialOrPractice() || !settings().level.isValid()) {
        Log::Error("Couldn't reset all stars - this is not a regular level.");
        return;
    }
    settings().GetLevelRecord()->starsCollectedIds.clear();
    Player().CommitProgress();
}

void GameSceneController::RawRestartLevel(const std::function<void(GameSceneSettings&)>& settingsTweaker) {
    KeepPracticeStarsOfThisTry();
    GameSceneSettings next = settings();
    next.shouldPlayHintTransitionFinalizer = false;
    if (settingsTweaker) {
        settingsTweaker(next);
    }
    Scenes::SwitchTo<GameSceneController>(std::move(next));
}

void GameSceneController::TestNextHint() {
    if (!m_exits.TestNextHint(settings())) {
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
    Player().GetProgress().practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    Player().CommitProgress();
    GoBackToMenu();
}

void GameSceneController::OnExitTutorialPressed() {
    if (m_isWon) {
        return;
    }
    Player().GetProgress().tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
    Player().CommitProgress();
    if (Player().GetProgress().practiceLevelsCompleted >= Services::Get<PracticeLevels>().LevelsCount()) {
        GoBackToMenu();
        return;
    }
    AbandonTry();
    StartPractice();
}

void GameSceneController::GoBackToMenu() {
    if (m_isWon) {
        return;
    }
    AbandonTry();
    m_allowBackButton = false;
    KeepPracticeStarsOfThisTry();
    m_exits.GoBackToMenu(settings());
}

void GameSceneController::DisableWaysOutByHand() const {
    constexpr float kDisabledAlpha = 0.45f;
    for (const Ref<InGameButton>& button : m_waysOutByHand) {
        button->SetEnabled(false);
        button->Object().GetOrAdd<CanvasGroup>().alpha = kDisabledAlpha;
    }
}

void GameSceneController::AbandonTry() {
    SendGameFinishedAnalytics(LevelFinishReason::Exit);
    m_leadingOn.Cancel();
    GameWinConditions::StopAll();
}

}  // namespace Tandwick
