/*
 * Runs the opening of a level as tasks: one for the interface, and one for the camera, pencils and
 * mascot that depends on why the level started. The camera work goes through
 * CameraLogicNotepadScaling, which is given a starting point, a live view and a node to follow.
 * Each of the three intros ends by emitting onIntroFinished, while onUiActivated comes from the
 * interface task on its own schedule.
 */
#include "Game/Scenes/Gameplay/Visuals/GameIntroArranger.h"

#include "Engine/Core/Launch.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/MultiCandyCameraTracker.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphAnimations.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"
#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Game/Scenes/Gameplay/Visuals/GameplayInterfaceLinks.h"
#include "Game/Scenes/Shared/IntroPencilAnimation/IntroPencilAnimation.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(GameIntroArranger);

namespace {

/// Empty when there is no candy.
Ref<SceneObject> CandyTracker() {
    const Ref<MultiCandyCameraTracker> tracker = ObjectTracker::GetAny<MultiCandyCameraTracker>();
    // A tracker without candies counts as none, so callers leave the camera where it is.
    return tracker && ObjectTracker::Exists<Candy>() ? Ref(tracker->Object()) : nullptr;
}

/// A level without a candy leaves the launch to the end of its intro.
bool AreCandiesDrawn() {
    // Without this check the loop below would find nothing undrawn and report success.
    if (!ObjectTracker::Exists<Candy>()) {
        return false;
    }
    for (const Candy& candy : ObjectTracker::Get<Candy>()) {
        for (const NotepadEnvironment& page : ObjectTracker::Get<NotepadEnvironment>()) {
            // A page without a pencil animation holds nothing back. Otherwise every page must have
            // been drawn as far down as every candy.
            if (page.pencilAnimation() && !page.pencilAnimation()->HasDrawnDownTo(candy.Object().Position().y)) {
                return false;
            }
        }
    }
    return true;
}

void StartPencils() {
    for (const NotepadEnvironment& environment : ObjectTracker::Get<NotepadEnvironment>()) {
        environment.pencilAnimation()->Play();
    }
}

}  // namespace

void GameIntroArranger::PlayIntroAnimation(LevelStartReason reason, bool shouldPlayHintTransitionFinalizer) {
    // Comes first, so that tasks of an earlier intro don't run alongside the new ones.
    Stop();
    const bool isNewLevel = reason == LevelStartReason::NewLevel;
    const bool isHintReplay =
        reason == LevelStartReason::ReplayHintRequested || reason == LevelStartReason::DebugTestAllHints;
    Run(InterfaceAppearance(isNewLevel, isHintReplay));
    if (isHintReplay) {
        Run(HintReplayIntro());
    } else if (isNewLevel) {
        Run(NewLevelIntro());
    } else {
        Run(RestartIntro(shouldPlayHintTransitionFinalizer));
    }
}

Task<> GameIntroArranger::NewLevelIntro() {
    const float usualSpeed = std::exchange(m_cameraLogic->cameraPanningSpeed, m_glumphToCandyPanningSpeed);
    // Without a dead area the follow point goes all the way to the candy instead of stopping short
    // of it. Both usual values are put back before the intro is reported finished.
    const Vec2 usualDeadArea = std::exchange(m_cameraLogic->followDeadAreaDistance, Vec2(0.0f));
    PlaceFirstCameraTarget();
    // Stays live if there is no notepad environment. Otherwise the loop replaces it with the
    // cinematic view.
    m_cameraLogic->SetCameraActive(m_cameraLogic->farAwayCamera());
    for (const NotepadEnvironment& environment : ObjectTracker::Get<NotepadEnvironment>()) {
        m_cameraLogic->SetCameraActive(environment.cinematicCamera());
        environment.pencilAnimation()->HideOriginalMask();
    }
    co_await Seconds(m_waitForTransitionDuration + m_newLevelCameraPauseDuration);

    m_cameraLogic->SetCameraActive(m_cameraLogic->mainCamera());
    StartPencils();
    // Runs beside the intro, so waiting for the pencil doesn't hold up the greeting.
    Run(TellLaunchOnceTheCandyIsDrawn());
    co_await Seconds(m_waitForPencilDuration);

    for (const Glumph& mascot : ObjectTracker::Get<Glumph>()) {
        mascot.animationsHelper()->PlayGreetingAnimation();
    }
    co_await Seconds(m_waitForGlumphHello);
    onGlumphGreetingsFinished.Emit();

    if (const Ref<SceneObject> tracker = CandyTracker()) {
        // The pan from the mascot to the candy starts here, after the greeting. Without a candy
        // the earlier target stands.
        m_cameraLogic->SetFollowTarget(tracker);
    }
    co_await Until([this] { return m_cameraLogic->isReallyCloseToDesiredPosition(); });
    m_cameraLogic->followDeadAreaDistance = usualDeadArea;
    m_cameraLogic->cameraPanningSpeed = usualSpeed;
    onIntroFinished.Emit();
}

void GameIntroArranger::PlaceFirstCameraTarget() {
    const Ref<Glumph> mascot = ObjectTracker::GetAny<Glumph>();
    const Ref<SceneObject> tracker = CandyTracker();
    if (!mascot || !tracker) {
        return;
    }
    const float toMascot = mascot->Object().LocalPosition().y - tracker->LocalPosition().y;
    // How far the mascot is beyond its allowed distance from the middle of the page. On a page 12
    // high with a maximum offset of 2, that distance is 6 - 2 = 4. A mascot 7 above the candy
    // gives an excess of 3, so the view starts 3 above the candy and the mascot is 4 from the
    // middle. One 3 above gives -1, and the view starts on the candy.
    const float excess = std::abs(toMascot) - (m_cameraLogic->notepadAreaSize().y * 0.5f - m_maxGlumphCameraOffset);
    if (excess < 0.0f) {
        StartOnCandy();
    } else {
        // Sets a point and no node, so the view rests here until the greeting is over.
        m_cameraLogic->TeleportToLocalPosition(tracker->LocalPosition2D() + Vec2(0.0f, Sign(toMascot) * excess));
    }
}

void GameIntroArranger::StartOnCandy() {
    if (const Ref<SceneObject> tracker = CandyTracker()) {
        m_cameraLogic->TeleportToTarget(*tracker, true);
    }
}

Task<> GameIntroArranger::RestartIntro(bool isBackFromHint) {
    StartOnCandy();
    if (isBackFromHint) {
        m_cameraLogic->SetCameraActive(m_cameraLogic->mainCamera());
        // Puts the lights and the finishing event a frame after the call that started the intro.
        co_await NextFrame();
        for (NightLight& light : ObjectTracker::Get<NightLight>()) {
            light.PlayShowAnimation(true);
        }
    } else {
        m_cameraLogic->SetCameraActive(m_cameraLogic->farAwayCamera());
        StartPencils();
        co_await Seconds(m_restartLevelCameraPauseDuration);
        // The player may have zoomed out during the pause, and the far view must then stay live.
        if (!m_cameraLogic->isZoomedOut()) {
            m_cameraLogic->SetCameraActive(m_cameraLogic->mainCamera());
        }
    }
    onIntroFinished.Emit();
}

Task<> GameIntroArranger::HintReplayIntro() {
    StartOnCandy();
    // Set here as well because EnableHintPlaybackMode leaves the cameras alone while the level
    // isn't known yet.
    m_cameraLogic->SetCameraActive(m_cameraLogic->farAwayCamera());
    m_cameraLogic->EnableHintPlaybackMode();
    co_await NextFrame();
    onIntroFinished.Emit();
}

Task<> GameIntroArranger::TellLaunchOnceTheCandyIsDrawn() {
    co_await Until(AreCandiesDrawn);
    Launch::Reached("A level takes touches");
}

Task<> GameIntroArranger::InterfaceAppearance(bool isNewLevel, bool isHintReplay) {
    const BulkAlphaChanger uiShowAlways(m_interfaceLinks->gameplayUi);
    const BulkAlphaChanger uiShowAndHide(m_interfaceLinks->gameplayUiIntroOnly);
    // A new level starts with both groups hidden and fades them in later. A restart shows both at
    // once, and a hint replay leaves out the group meant for the intro.
    uiShowAlways.SetEnabledAndVisible(!isNewLevel);
    uiShowAndHide.SetEnabledAndVisible(!isNewLevel && !isHintReplay);
    if (isNewLevel) {
        co_await Seconds(m_uiAppearanceDelay);
        uiShowAlways.PerformFadeToState(true, m_uiAppearanceDuration, Ease::InOutQuad);
        uiShowAndHide.PerformFadeToState(true, m_uiAppearanceDuration, Ease::InOutQuad);
        co_await Seconds(m_uiAppearanceDuration);
    }
    // On a new level this waits for the fade to end; on other starts it comes without a delay.
    onUiActivated.Emit();
    // A tutorial keeps the intro's group on screen.
    if (!isTutorial) {
        co_await Seconds(m_uiStayDuration);
        uiShowAndHide.PerformFadeToState(false, m_uiDisappearanceDuration, Ease::InOutQuad);
    }
}

}  // namespace Tandwick
