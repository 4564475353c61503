/*
 * Slides and scales the level's root under cameras that stand still. Follow and teleport calls set
 * a node or a point, CalculateCameraParameters turns it into an offset clamped to the level's
 * edges, and the late update carries the root towards it. A scroll puts its own centre in place of
 * the follow point and pauses the level while it lasts. A change of zoom switches the live camera,
 * posts the event, lays the level out and swaps the interfaces. Until OnStart has found the level,
 * the methods that move it do nothing.
 */
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Hints/HintsTransitionFade.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Logic/LevelPause.h"
#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"
#include "Game/Scenes/Gameplay/Visuals/GameplayInterfaceLinks.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CameraLogicNotepadScaling);

namespace {

constexpr int kLivePriority = 1000;
// A pan covers a share of the remaining way per frame, so it nears its goal without landing on it
// exactly. Waiting for equality could last forever.
constexpr float kReallyClose = 0.25f;

}  // namespace

void CameraLogicNotepadScaling::OnCreate() {
    ObjectTracker::Track(*this);
    SetCameraActive(m_mainCamera);
}

void CameraLogicNotepadScaling::OnStart() {
    m_levelInfo = ObjectTracker::GetAny<LevelInfo>();
    if (m_levelInfo) {
        // Must be read before the first jump moves the root, since desiredPosition and
        // CurrentCenter both measure from it.
        m_initialLevelPosition = m_levelInfo->Object().LocalPosition2D();
    }
    JumpToDesiredPosition();
    // Hint playback may have been switched on before the level was known. EnableHintPlaybackMode
    // then set just the flags, and the layout is made up for here.
    if (m_isHintPlaybackActive) {
        UpdateCameraZoomState(true);
    } else {
        BulkAlphaChanger(m_interfaceLinks->pauseUi).Add(m_interfaceLinks->hintReplayUi).SetEnabledAndVisible(false);
    }
    m_unpauseButton->onPressedEvent.Connect(*this, &CameraLogicNotepadScaling::OnUnpauseButtonPressed);
}

void CameraLogicNotepadScaling::OnLateUpdate() {
    m_unpauseButton->Object().SetActive(m_isZoomedOut);
    if (m_levelInfo) {
        // The scroll state comes first because it decides which centre the next call uses.
        UpdateScrollMode();
        CalculateCameraParameters();
        ApplyCameraParameters();
    }
}

void CameraLogicNotepadScaling::SetCameraActive(Ref<VirtualCamera> camera) {
    const auto rank = [&](Ref<VirtualCamera> view) {
        if (view) {
            view->priority = view == camera ? kLivePriority : 0;
        }
    };
    rank(m_mainCamera);
    rank(m_farAwayCamera);
    for (const NotepadEnvironment& environment : ObjectTracker::Get<NotepadEnvironment>()) {
        rank(environment.cinematicCamera());
    }
}

// Following.

void CameraLogicNotepadScaling::SetFollowTarget(Ref<SceneObject> node) {
    m_followNode = node;
    CalculateCameraParameters();
}

void CameraLogicNotepadScaling::SetFollowLocalPosition(Vec2 position) {
    m_followPosition = position;
    // Dropping the node also recalculates the offset, so the new position has to be stored before
    // this. A node left in place would drag the point away again.
    SetFollowTarget(nullptr);
}

void CameraLogicNotepadScaling::FreezeCurrentPosition() {
    SetFollowLocalPosition(CurrentCenter());
}

void CameraLogicNotepadScaling::TeleportToTarget(SceneObject& node, bool shouldFollow) {
    TeleportToLocalPosition(node.LocalPosition2D());
    if (shouldFollow) {
        // Has to follow the teleport, which clears the followed node.
        SetFollowTarget(node);
    }
}

void CameraLogicNotepadScaling::TeleportToLocalPosition(Vec2 position) {
    SetFollowLocalPosition(position);
    JumpToDesiredPosition();
}

void CameraLogicNotepadScaling::JumpToDesiredPosition() {
    if (m_levelInfo) {
        CalculateCameraParameters();
        m_levelInfo->Object().SetLocalPosition(desiredPosition());
    }
}

Vec2 CameraLogicNotepadScaling::CurrentCenter() const {
    // The root moves opposite to the view: a root 3 units below its initial place means that the
    // centre is 3 units up the level. This holds at full scale.
    return m_levelInfo ? m_initialLevelPosition - m_levelInfo->Object().LocalPosition2D() : Vec2{};
}

bool CameraLogicNotepadScaling::isReallyCloseToDesiredPosition() const {
    // The offset is the negated, clamped centre, so the sum is the distance still to go. A target
    // beyond the level's edge therefore counts as reached once the level stops at that edge.
    return Length(CurrentCenter() + m_desiredOffset) < kReallyClose;
}

void CameraLogicNotepadScaling::CalculateCameraParameters() {
    if (!m_levelInfo) {
        return;
    }
    if (m_followNode) {
        DragFollowPoint();
    }
    const Vec2 center =
        m_scrollModeActive ? m_scrollModeFollowOrigin + m_scrollModeTouchDiff * m_scrollSpeed : m_followPosition;
    // Half of what doesn't fit on the page. A level 20 high on a page of 12 can shift by 4 either
    // way, so a follow point at 7 is held at 4. A level smaller than the page gets 0 and stays
    // centred.
    const Vec2 maxOffset = glm::max(m_levelInfo->size - m_notepadAreaSize, Vec2{}) * 0.5f;
    m_desiredOffset = -glm::clamp(center, -maxOffset, maxOffset);
}

void CameraLogicNotepadScaling::DragFollowPoint() {
    const Vec2 toNode = m_followNode->LocalPosition2D() - m_followPosition;
    // With a dead area of 1, a node 3 units above the point gives an excess of 2, and the point
    // moves up by 2. Inside the area on both axes it stays put. When both axes are exceeded, the
    // vertical excess sets the length of the step.
    const Vec2 excess = glm::abs(toNode) - followDeadAreaDistance;
    m_followPosition += Normalized(toNode) * (excess.y > 0.0f ? excess.y : std::max(excess.x, 0.0f));
}

void CameraLogicNotepadScaling::ApplyCameraParameters() {
    if (m_isZoomedOut) {
        return;
    }
    if (m_movementTween.IsPlaying()) {
        // The follow point may move during the zoom back in, so the running tween is given the new
        // goal instead of being fought over the position.
        m_movementTween.SetEndValue(desiredPosition());
        return;
    }
    SceneObject& root = m_levelInfo->Object();
    // A scroll sticks to the finger at once. Otherwise a frame of 0.02 s at speed 0.9 closes 1.8%
    // of the remaining way.
    const float share = m_scrollModeActive ? 1.0f : Time::Delta() * cameraPanningSpeed;
    root.SetLocalPosition(Lerp(root.LocalPosition2D(), desiredPosition(), share));
}

void CameraLogicNotepadScaling::UpdateScrollMode() {
    const Ref<InputManager> input = ObjectTracker::GetAny<InputManager>();
    Vec2 movement{};
    const bool wasActive =
        std::exchange(m_scrollModeActive, !m_isZoomedOut && input && input->IsScrollModeActive(movement));
    // A new scroll starts from zero and adds up the movement of its frames. The follow point isn't
    // touched, so the level pans back to it afterwards.
    m_scrollModeTouchDiff = (wasActive ? m_scrollModeTouchDiff : Vec2{}) + movement;
    if (m_scrollModeActive && !wasActive) {
        m_scrollModeFollowOrigin = CurrentCenter();
        m_wasPausedBeforeScroll = IsLevelPaused();
        SetLevelPaused(true);
    } else if (wasActive && !m_scrollModeActive) {
        // Zooming out also ends a scroll, and then the level has to stay paused.
        SetLevelPaused(m_wasPausedBeforeScroll || m_isZoomedOut);
    }
}

// Zooming.

void CameraLogicNotepadScaling::SetZoomedOut(bool isZoomedOut) {
    if (std::exchange(m_isZoomedOut, isZoomedOut) != isZoomedOut) {
        UpdateCameraZoomState(false);
    }
}

void CameraLogicNotepadScaling::EnableHintPlaybackMode() {
    m_isZoomedOut = true;
    m_isHintPlaybackActive = true;
    if (m_levelInfo) {
        UpdateCameraZoomState(true);
    }
}

void CameraLogicNotepadScaling::UpdateCameraZoomState(bool isInstant) {
    SetCameraActive(m_isZoomedOut ? m_farAwayCamera : m_mainCamera);
    EventBus::Post(OnUpdateCameraZoomState{m_isZoomedOut, isInstant});
    if (!isInstant) {
        (m_isZoomedOut ? m_zoomOutEffects : m_zoomInEffects)->Play();
    }
    if (m_levelInfo) {
        LayOutLevel(isInstant);
        ShowInterfaces(isInstant);
    }
}

void CameraLogicNotepadScaling::LayOutLevel(bool isInstant) {
    float scale = 1.0f;
    Vec2 position = desiredPosition();
    if (m_isZoomedOut) {
        Rect content = m_levelInfo->GetLevelContentRect();
        if (!m_isHintPlaybackActive) {
            content.max.y += content.Height() * m_extraEmptyTopSpaceZoomedOut;
        }
        // The tighter side decides, and 1 keeps a small level from being enlarged. Content of 20
        // by 20 with a top share of 0.1 becomes 22 high; on a page of 10 by 15 the scale is min(1,
        // 0.5, 0.68) = 0.5.
        scale = std::min({1.0f, m_notepadAreaSize.x / content.Width(), m_notepadAreaSize.y / content.Height()});
        position = -scale * content.Center();
    }

    SceneObject& root = m_levelInfo->Object();
    // A zoom reversed halfway would otherwise leave two sets of tweens pulling at the root.
    Tweens::Kill(root);
    if (isInstant) {
        root.SetLocalScale(Vec2(scale));
        root.SetLocalPosition(position);
    } else {
        Tweens::Scale(root, Vec2(scale), m_zoomDuration).SetEase(Ease::InOutQuad);
        m_movementTween = Tweens::Move(root, position, m_zoomDuration).SetEase(Ease::InOutQuad);
    }
}

void CameraLogicNotepadScaling::ShowInterfaces(bool isInstant) {
    const auto show = [&](const GameplayInterfaceLinks::Objects& objects, bool isShown) {
        if (isInstant) {
            BulkAlphaChanger(objects).SetEnabledAndVisible(isShown);
        } else {
            BulkAlphaChanger(objects).PerformFadeToState(isShown, m_zoomDuration, Ease::Linear);
        }
    };
    // The three conditions exclude one another, so exactly one interface is shown in any state.
    show(m_interfaceLinks->gameplayUi, !m_isZoomedOut);
    show(m_interfaceLinks->pauseUi, m_isZoomedOut && !m_isHintPlaybackActive);
    show(m_interfaceLinks->hintReplayUi, m_isZoomedOut && m_isHintPlaybackActive);
}

void CameraLogicNotepadScaling::OnUnpauseButtonPressed() {
    if (m_isHintPlaybackActive) {
        m_hintsTransitionFade->PlayTransitionHintToGameplay();
        return;
    }
    // A press that hides tooltips is used up by that, and the level stays paused and zoomed out.
    if (TooltipBoard::HideTooltipsOfAllBoards()) {
        return;
    }
    SetLevelPaused(false);
    SetZoomedOut(false);
}

}  // namespace Tandwick
