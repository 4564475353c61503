/*
 * Builds the result screen from its settings and routes the player onwards. OnStart saves the
 * collected stars before it sets up the notepad, the celebration and the buttons, and starts the
 * restart tutorial last if it is due. While that tutorial is active, Next and Share do nothing and
 * Restart is the way on. After today's calendar level the buttons stay hidden until
 * ShowButtonsIfHidden is called.
 */
#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Controls/Button.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Audio/PlayMusic.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationConfettiFall.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenAnimationHelpers.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenScoreInfo.h"
#include "Game/Scenes/Menu/ResultScreen/ShareablePreview.h"
#include "Game/Scenes/Menu/ResultScreen/ShareableTypeSwitch.h"
#include "Game/Scenes/Shared/Cameras/CameraPlaneSticker.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Game/Shareables/ShareLevelResult.h"
#include "Game/Shareables/ShareableInfo.h"
#include "Game/Tutorial/TutorialFullscreenOverlay.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ResultScreenController);

namespace {

constexpr const char* kScreenName = "ResultScreen";
constexpr const char* kRestartTutorialName = "ResultScreenRestart";
constexpr float kRestartTutorialDelay = 2.0f;
constexpr float kButtonAppearSeconds = 0.5f;

/// The level's confetti goes on falling here, in front of another camera.
void RepinFallingConfetti() {
    for (const CelebrationConfettiFall& confetti : ObjectTracker::Get<CelebrationConfettiFall>()) {
        // Confetti without a sticker is left as it is.
        if (const Ref<CameraPlaneSticker> sticker = confetti.Object().Get<CameraPlaneSticker>()) {
            sticker->planeNormal = {0.0f, 0.0f, 1.0f};
            sticker->planeCenter = Vec3(0.0f);
            sticker->lookAtCamera = true;
        }
    }
}

}  // namespace

void ResultScreenController::OnAwake() {
    m_player = &Services::Get<PlayerProgress>();
    m_analytics = Services::Get<Analytics>();
    ObjectTracker::Track(*this);
}

void ResultScreenController::OnStart() {
    SaveCollectedStars();
    if (settings().isPractice) {
        Object().Add<PlayMusic>().SetMusicMode(PlayMusic::Mode::Pause);
    }
    ShowNotepad();
    Celebrate();
    ArrangeButtons();
    Services::Get<OrvaneController>().SetOrvaneUIButtonVisible(false);
    m_analytics->OnScreenShown(kScreenName);
    if (IsRestartTutorialDue()) {
        Run(RunRestartTutorial());
    }
}

void ResultScreenController::OnDestroy() {
    // Without a month context there is no background to go back to, so the current one stays.
    if (auto* month = Services::TryGet<IMonthlyContext>()) {
        for (MenuBackgroundLogic& background : ObjectTracker::Get<MenuBackgroundLogic>()) {
            background.AnimateTo(month->menuBackground().cachedResource());
        }
    }
    // Confetti still tracked at this point would otherwise go on falling after the screen has
    // gone.
    for (CelebrationConfettiFall& confetti : ObjectTracker::Get<CelebrationConfettiFall>()) {
        confetti.Object().Destroy();
    }
}

void ResultScreenController::SaveCollectedStars() const {
    // Calendar stars are stored under the level's date and so need a valid level. Practice stars
    // are stored under the tutorial level id and do without one.
    if (!shareableInfo() || (!settings().isPractice && !level().isValid())) {
        return;
    }
    const std::vector<int> ids = shareableInfo()->StarIdsOfThisTry();
    if (settings().isPractice) {
        m_player->GetProgress().SaveCollectedStarsIds(settings().tutorialLevelId, ids);
    } else {
        m_player->GetProgress().SaveCollectedStarsIds(level().levelDate(), ids);
    }
    m_player->CommitProgress();
}

void ResultScreenController::ShowNotepad() {
    // There are three cases: no result data at all, a practice level known only by its id, which
    // is looked up through the registry, and a level that the settings describe in full.
    if (!shareableInfo()) {
        m_shareablePreview->Init();
    } else if (settings().isPractice && !level().isValid()) {
        m_shareablePreview->Init(shareableInfo(), {Services::Get<LevelPackRegistry>(), settings().tutorialLevelId},
                                 false);
    } else {
        m_shareablePreview->Init(shareableInfo(), level(), settings().isTodaysTry);
    }
    m_scoreInfo->LoadStanding(level());
    // Connected before the appearance starts, since the clip of that animation is what raises the
    // signal.
    m_shareableAnimationHelper->onResultScreenSharableShowReplay.Connect(*m_shareablePreview,
                                                                         &ShareablePreview::StartReplay);
    m_shareableAnimationHelper->PlayAppearance();
}

void ResultScreenController::Celebrate() {
    const ShareableInfo* info = shareableInfo().get();
    m_goldenDecor->SetActive(settings().goldenVisuals);
    // The crown set of stars needs an earned crown and is not used in practice, even if the info
    // reports one.
    m_uiAnimationHelper->PlayAppearance(info && info->crownEarned && !settings().isPractice);
    m_celebrationConfettiCommon->SetActive(info && info->starsCollected() > 0);
    // Set independently of the common confetti, so a full set of stars with golden visuals can
    // have both falling together.
    m_celebrationConfettiGold->SetActive(info && info->allStarsCollected() && settings().goldenVisuals);
    RepinFallingConfetti();
}

void ResultScreenController::ArrangeButtons() {
    const bool canShare = shareableInfo() && IsCalendarLevel();
    m_shareButton->SetActive(canShare);
    m_shareableTypeSwitch->Object().SetActive(canShare);
    // The buttons are held back only for today's calendar level. Older levels and practice keep
    // them visible from the start.
    if (!canShare || settings().isPractice || !settings().isTodaysTry) {
        return;
    }
    for (const Ref<Button>& button : m_buttons) {
        // The new list entry is returned by emplace_back, so each button is remembered and hidden
        // in one step.
        m_hiddenButtons.emplace_back(button->Object())->SetActive(false);
    }
}

void ResultScreenController::ShowButtonsIfHidden() {
    // The exchange empties the list first, so a second call finds nothing and does not replay the
    // animation.
    for (const Ref<SceneObject>& button : std::exchange(m_hiddenButtons, {})) {
        button->SetActive(true);
        button->SetLocalScale(0.0f);
        Tweens::Scale(button, 1.0f, kButtonAppearSeconds).SetEase(Ease::OutBack);
    }
}

bool ResultScreenController::IsRestartTutorialDue() const {
    // The id counts from 0 and the field from 1: with the default of 2, the tutorial is due after
    // the level with id 1.
    if (!settings().isPractice || settings().tutorialLevelId + 1 != m_showRestartTutorialAfterLevel) {
        return false;
    }
    const GameProgress& progress = m_player->GetProgress();
    const LevelRecord* record = progress.TryGetPracticeLevelProgress(settings().tutorialLevelId);
    // A missing record counts as stars still to be collected, so the tutorial can run. Passing it
    // once, or having all the stars, rules it out.
    return !progress.tutorialResultScreenRestartPassed && !(record && record->any.allStarsCollected());
}

Task<> ResultScreenController::RunRestartTutorial() {
    m_analytics->OnTutorialStarted(kRestartTutorialName);
    // Set before the delay, so that Next and Share are already blocked while the overlay has yet
    // to appear.
    m_restartTutorialActive = true;
    for (const Ref<Button>& button : m_buttons) {
        // Leaves only the button under the overlay's highlight open to presses.
        button->interactable = button == m_tutorialFullscreenOverlay->highlightedButton();
    }
    co_await Seconds(kRestartTutorialDelay);
    m_tutorialFullscreenOverlay->Object().SetActive(true);
    m_tutorialFullscreenOverlay->PlayAppearance();
}

void ResultScreenController::OnRestartPressed() {
    if (m_restartTutorialActive) {
        // Pressing Restart is what passes the tutorial, and it is committed before the scene is
        // left.
        m_player->GetProgress().tutorialResultScreenRestartPassed = true;
        m_player->CommitProgress();
        m_analytics->OnTutorialFinished(kRestartTutorialName);
    }
    // The new try inherits the launch settings of this one; only the start reason is set here.
    const ResultScreenSettings& result = settings();
    Scenes::SwitchTo<GameSceneController>({
        .allowedHints = result.allowedHints,
        .analyticsLevelLaunchedFrom = result.analyticsLevelLaunchedFrom,
        .backToMenuScreen = result.backToMenuScreen,
        .customLevelTemplate = result.customLevelTemplate,
        .isPractice = result.isPractice,
        .level = result.level,
        .originalSaveState = result.originalSaveState,
        .startReason = LevelStartReason::RestartFromResult,
        .tutorialLevelId = result.tutorialLevelId,
    });
}

void ResultScreenController::OnNextPressed() {
    if (m_restartTutorialActive) {
        return;
    }
    if (settings().isPractice) {
        m_analytics->OnTutorialFinished();
        ShowNextPractice();
    } else if (!IsCalendarLevel()) {
        Scenes::SwitchTo<MainMenuController>({.readyForRateMe = true});
    } else if (settings().originalSaveState) {
        // The calendar gets the original state along with the level for its star animation.
        // Without that state it opens plainly.
        Scenes::SwitchTo<CalendarMenuController>(
            {.starAnimationLevel = level(), .starAnimationOriginalState = settings().originalSaveState});
    } else {
        Scenes::SwitchTo<CalendarMenuController>();
    }
}

void ResultScreenController::ShowNextPractice() {
    const ResultScreenSettings& result = settings();
    // With 10 practice levels, id 8 leads on to 9, while id 9 gives 10, which is out of range and
    // ends practice.
    if (const int next = result.tutorialLevelId + 1; next < Services::Get<PracticeLevels>().LevelsCount()) {
        m_fullscreenTransition->Launch<GameSceneController>(
            GameSceneSettings::ForPractice(next, result.backToMenuScreen, result.analyticsLevelLaunchedFrom));
        return;
    }
    m_player->GetProgress().practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    m_player->CommitProgress();
    Scenes::SwitchTo<MainMenuController>();
}

void ResultScreenController::OnSharePressed() {
    if (level().isValid() && !m_restartTutorialActive) {
        // Made anew at each press, because the type switch may have been changed since the last
        // one.
        m_shareablePreview->MakeShareable(m_shareableTypeSwitch->ShouldShareCandyPath());
        ShareLevelResult::Share(kScreenName, level(), m_player->GetProgress());
    }
}

}  // namespace Tandwick
