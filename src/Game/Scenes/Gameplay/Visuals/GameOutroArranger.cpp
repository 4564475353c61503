/*
 * Reacts to the end of a try: it stops the intro, fades parts of the interface and takes one of
 * three camera paths. HandleCandyEaten notes whether the candy was in view, and HandleGameFinished
 * later reads that note. The all-stars path is a task that keeps the flag behind isPlayingOutro
 * raised until the unlock animation ends; the other two paths leave the flag alone.
 */
#include "Game/Scenes/Gameplay/Visuals/GameOutroArranger.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Game/GameProgress/LevelRecord.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameWinConditions.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationConfettiFall.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationMessage.h"
#include "Game/Scenes/Gameplay/Visuals/GameIntroArranger.h"
#include "Game/Scenes/Gameplay/Visuals/GameplayInterfaceLinks.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicator.h"
#include "Game/Scenes/Gameplay/WinCelebration.h"
#include "Game/Scenes/Shared/Cameras/GlobalCamera.h"
#include "Game/Scenes/Shared/Effects/SeasonalVisualsSkinApplier.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(GameOutroArranger);

namespace {

constexpr float kFadeSeconds = 1.0f;
// How long the camera holds still before it turns to the mascot.
constexpr float kFreezeSeconds = 0.75f;
/// For a level of which no tries are kept.
constexpr int kUnknownAttempts = 99;

}  // namespace

void GameOutroArranger::OnCreate() {
    ObjectTracker::Track(*this);
}

// The container is hidden on each enable, so it stays out of sight until ShowCelebration activates
// it.
void GameOutroArranger::OnEnable() {
    m_allStarsCelebrationContainer->SetActive(false);
    EventBus::Listen(*this, &GameOutroArranger::HandleCandyEaten);
}

void GameOutroArranger::HandleCandyEaten(const OnCandyEaten& eaten) {
    // Tested at the moment of eating, because the camera may show another part of the page by the
    // time the result arrives.
    m_candyWasVisible = IsVisibleByGlobalCamera(eaten.candy->Object());
}

void GameOutroArranger::HandleGameFinished(const OnGameFinished& result) {
    // The intro's tasks have to end first, since they work on the camera and the interface that
    // the outro takes over here.
    m_introArranger->Stop();
    const GameSceneSettings& play = m_gameController->settings();
    const bool allStars =
        result.victory && result.starsCollected >= result.starsTotal && !play.isAnyTutorial() && !play.isEvent;
    // Taking every star is not enough: replays, recordings and pro mode end like an ordinary try,
    // with only the tooltips faded and the camera turned to the mascot.
    const bool celebrates =
        allStars && !m_gameController->IsActiveReplayOrRecording() && !m_gameController->IsProModeActive();
    FadeUi(!celebrates);
    if (celebrates) {
        Run(AllStarsCelebration(result.crownReceived));
    } else if (m_candyWasVisible) {
        Run(FreezeThenFollowMascot());
    } else {
        FollowMascot();
    }
}

void GameOutroArranger::FadeUi(bool tooltipsOnly) {
    BulkAlphaChanger group(m_interfaceLinks->tooltips);
    if (!tooltipsOnly) {
        group.Add(m_interfaceLinks->gameplayUi);
        // These parts normally fade with the intro, but its tasks may just have been stopped
        // halfway, so they are faded here as well.
        for (const Ref<SceneObject>& part : m_interfaceLinks->gameplayUiIntroOnly) {
            // The counter stays, to tick the level off.
            if (!part->Get<TutorialCounterIndicator>()) {
                group.Add(*part);
            }
        }
    }
    group.PerformFadeToState(false, kFadeSeconds, Ease::InOutQuad);
}

void GameOutroArranger::FollowMascot() {
    for (const Glumph& mascot : ObjectTracker::Get<Glumph>()) {
        m_cameraLogic->SetFollowTarget(mascot.Object());
    }
}

Task<> GameOutroArranger::FreezeThenFollowMascot() {
    m_cameraLogic->FreezeCurrentPosition();
    co_await Seconds(kFreezeSeconds);
    FollowMascot();
}

// With the default delays the camera follows the mascot for 0.5 seconds, then the cinematic camera
// and the confetti start together, and the celebration container appears 1.5 seconds later, 2
// seconds after the start.
Task<> GameOutroArranger::AllStarsCelebration(bool crownReceived) {
    m_isPlayingOutro = true;
    FollowMascot();
    co_await Seconds(m_allStarsChewDelay);

    // Without a notepad environment the camera simply stays on the mascot and the rest of the
    // celebration goes on.
    if (const Ref<NotepadEnvironment> environment = ObjectTracker::GetAny<NotepadEnvironment>()) {
        m_cameraLogic->SetCameraActive(environment->cinematicCamera());
    }
    m_celebration->ShowAllStarsConfetti();
    // Runs beside this task, so the confetti keeps its place before the camera during the waits
    // below.
    Run(KeepConfettiBeforeCamera());
    co_await Seconds(m_cameraTransitionDelay);

    ShowCelebration(crownReceived && !m_gameController->isTutorialOrPractice());
    co_await m_unlockAnimation->SetAnimation(0, m_animationUnlockName, false);
    m_isPlayingOutro = false;
}

void GameOutroArranger::ShowCelebration(bool crownReceived) {
    const LevelRecord* record = m_gameController->settings().GetLevelRecord();
    // Without a record the text shows 99 tries.
    ShowAchievedTries(*m_achievedTriesText, record ? record->attemptsBeforeTenStarsOneTry : kUnknownAttempts);
    m_allStarsCelebrationContainer->SetActive(true);
    m_allStarsCelebrationAnimation->Play(m_allStarsCelebrationAnimationClip);
    // A crown changes the skin and the top text and hides the mascot's medal; without one the
    // scene's own setup is shown.
    if (crownReceived) {
        m_allStarsSkinApplier->ForceApplySkin("Crown");
        m_allStarsTopText->SetIdentifier("CROWN_GAMEPLAY_CELEBRATION_BOTTOM");
        m_allStarsGlumph->SetActive(false);
    }
    if (m_bigAnimationSoundEffects) {
        m_bigAnimationSoundEffects->Play();
    }
}

// Places the confetti anew each frame, as the camera can move. It has to start after the confetti
// exists, because the loop ends at the first check that finds none.
Task<> GameOutroArranger::KeepConfettiBeforeCamera() {
    const Ref<Camera> camera = Camera::Main();
    while (camera && ObjectTracker::Exists<CelebrationConfettiFall>()) {
        for (CelebrationConfettiFall& confetti : ObjectTracker::Get<CelebrationConfettiFall>()) {
            confetti.PlaceBefore(camera->Object(), m_confettiCameraDistance);
        }
        co_await NextFrame();
    }
}

}  // namespace Tandwick
