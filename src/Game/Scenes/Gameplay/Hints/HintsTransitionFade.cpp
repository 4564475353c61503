/*
 * Covers the restart between normal play and a hint replay with a veil, in two halves that run in
 * different runs of the level. Transition fades the veil in over the old level while the next one
 * loads, and flags the next settings so that the finalizer gets played. Finalizer then fades the
 * veil out and switches it off. Both halves stop earlier tasks first, so they don't fight over the
 * veil.
 */
#include "Game/Scenes/Gameplay/Hints/HintsTransitionFade.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Logic/LevelPause.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Gameplay/Visuals/GameplayInterfaceLinks.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {

REGISTER_COMPONENT(HintsTransitionFade);

void HintsTransitionFade::PlayTransitionGameplayToHint() {
    StartTransition(true);
}

void HintsTransitionFade::PlayTransitionHintToGameplay() {
    if (Analytics* analytics = Services::TryGet<Analytics>()) {
        analytics->OnHintCompleted(m_gameSceneController->levelDescription());
    }
    StartTransition(false);
}

void HintsTransitionFade::PlayTransitionFinalizer() {
    StopTasks();
    Run(Finalizer());
}

void HintsTransitionFade::StartTransition(bool toHint) {
    // A request made during loading is dropped, so a second tap cannot restart the level twice.
    if (!Scenes::IsSomeSceneCurrentlyLoading()) {
        StopTasks();
        Run(Transition(toHint));
    }
}

Task<> HintsTransitionFade::Transition(bool toHint) {
    // Has to be read before the level is paused below; afterwards the answer would no longer tell
    // which interface the player was looking at.
    const bool wasPaused =
        std::ranges::any_of(ObjectTracker::Get<SimulationController>(), &SimulationController::IsPaused);
    for (CameraLogicNotepadScaling& camera : ObjectTracker::Get<CameraLogicNotepadScaling>()) {
        camera.SetZoomedOut(toHint);
    }
    if (toHint) {
        SetLevelPaused(true);
    }
    FadeInterface(toHint && !wasPaused);
    FadeVeil(true);
    EventBus::Post(NotepadAnimationEvents::OnNotepadHideAnimationStarted{});

    // Activation is held back before the restart is requested, so that the new level cannot appear
    // until the veil has had its full duration to close.
    Scenes::SetAllowSceneActivation(false);
    m_gameSceneController->RawRestartLevel([toHint](GameSceneSettings& next) {
        next.shouldPlayHintTransitionFinalizer = true;
        next.startReason = toHint ? LevelStartReason::ReplayHintRequested : LevelStartReason::ManualRestart;
    });
    co_await Seconds(m_duration);
    Scenes::SetAllowSceneActivation(true);
}

Task<> HintsTransitionFade::Finalizer() {
    FadeVeil(false);
    // The wait equals the fade's length; switching the veil off sooner would cut the fade short.
    co_await Seconds(m_duration);
    SetVeilActive(false);
}

void HintsTransitionFade::FadeInterface(bool isFromPlay) const {
    // Only the interface that was showing fades, and the other is hidden at once. A hint requested
    // in mid-play fades the gameplay interface; one requested from pause, or a return from the
    // hint, fades the pause or replay interface.
    const BulkAlphaChanger play(m_interfaceLinks->gameplayUi);
    const BulkAlphaChanger paused(m_gameSceneController->isReplay() ? m_interfaceLinks->hintReplayUi
                                                                    : m_interfaceLinks->pauseUi);
    (isFromPlay ? play : paused).PerformFadeToState(false, m_duration, Ease::InOutQuad);
    (isFromPlay ? paused : play).SetEnabledAndVisible(false);
}

void HintsTransitionFade::FadeVeil(bool toOpaque) {
    // The visuals are activated first, then put in the state opposite to the target, so the fade
    // runs its whole way: hidden to visible when closing, visible to hidden when opening.
    SetVeilActive(true);
    const BulkAlphaChanger veil(m_visuals);
    veil.SetEnabledAndVisible(!toOpaque);
    veil.PerformFadeToState(toOpaque, m_duration, Ease::InOutQuad);
}

void HintsTransitionFade::SetVeilActive(bool active) {
    // The input capture is switched together with the visuals, so it stays active for as long as
    // the veil does, including while it fades out.
    m_inputCapture->SetActive(active);
    for (const Ref<SceneObject>& visual : m_visuals) {
        visual->SetActive(active);
    }
}

}  // namespace Tandwick
