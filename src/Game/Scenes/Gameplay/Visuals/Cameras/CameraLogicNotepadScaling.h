#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class GameplayInterfaceLinks;
class HintsTransitionFade;
class InGameButton;
class LevelInfo;
class VirtualCamera;

/// Posted on every change of zoom.
struct OnUpdateCameraZoomState {
    bool isZoomedOut = false;
    bool isInstant = false;
};

/// Keeps what matters of the level on the notepad. The cameras stand still: it is the level's root that slides under
/// them to follow a point, and that shrinks to fit the page when the player zooms out.
class CameraLogicNotepadScaling final : public Component {
public:
    /// The share of the way that the level closes in a second.
    float cameraPanningSpeed = 0.9f;
    /// How far the followed node may stray before the follow point moves.
    Vec2 followDeadAreaDistance{1.0f};

    Vec2 notepadAreaSize() const { return m_notepadAreaSize; }
    Ref<VirtualCamera> mainCamera() const { return m_mainCamera; }
    Ref<VirtualCamera> farAwayCamera() const { return m_farAwayCamera; }
    /// Makes one view live out of these two and the notepad's cinematic one.
    void SetCameraActive(Ref<VirtualCamera> camera);

    bool isZoomedOut() const { return m_isZoomedOut; }
    /// Pausing the level is up to the caller.
    void SetZoomedOut(bool isZoomedOut);
    void UpdateCameraZoomState(bool isInstant);
    /// Zooms out for the rest of the scene.
    void EnableHintPlaybackMode();
    void OnUnpauseButtonPressed();

    // Nodes and positions are in level space.
    void SetFollowTarget(Ref<SceneObject> node);
    void SetFollowLocalPosition(Vec2 position);
    void FreezeCurrentPosition();
    void TeleportToTarget(SceneObject& node, bool shouldFollow);
    void TeleportToLocalPosition(Vec2 position);
    void CalculateCameraParameters();
    Vec2 desiredPosition() const { return m_initialLevelPosition + m_desiredOffset; }
    bool isReallyCloseToDesiredPosition() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void UpdateScrollMode();
    void DragFollowPoint();
    void ApplyCameraParameters();
    void JumpToDesiredPosition();
    void LayOutLevel(bool isInstant);
    void ShowInterfaces(bool isInstant);
    /// The point of the level that is in the middle of the page now.
    Vec2 CurrentCenter() const;

    Vec2 m_notepadAreaSize{};
    /// Negative for a level that follows the fingers.
    float m_scrollSpeed = 1.0f;
    float m_zoomDuration = 1.2f;
    Ref<InGameButton> m_unpauseButton;
    Ref<GameplayInterfaceLinks> m_interfaceLinks;
    Ref<HintsTransitionFade> m_hintsTransitionFade;
    Ref<FeedbackPlayer> m_zoomInEffects;
    Ref<FeedbackPlayer> m_zoomOutEffects;
    /// As a share of the content's height.
    float m_extraEmptyTopSpaceZoomedOut = 0.1f;
    Ref<VirtualCamera> m_mainCamera;
    Ref<VirtualCamera> m_farAwayCamera;

    Ref<LevelInfo> m_levelInfo;
    Vec2 m_initialLevelPosition{};
    Vec2 m_desiredOffset{};
    Vec2 m_followPosition{};
    Ref<SceneObject> m_followNode;
    bool m_scrollModeActive = false;
    /// As it is under a popup, which the end of a scroll must not undo.
    bool m_wasPausedBeforeScroll = false;
    Vec2 m_scrollModeFollowOrigin{};
    Vec2 m_scrollModeTouchDiff{};
    bool m_isZoomedOut = false;
    bool m_isHintPlaybackActive = false;
    Tween m_movementTween;

    COMPONENT(CameraLogicNotepadScaling, Component,
              (cameraPanningSpeed, followDeadAreaDistance, m_notepadAreaSize, m_scrollSpeed, m_zoomDuration,
               m_unpauseButton, m_interfaceLinks, m_hintsTransitionFade, m_zoomInEffects, m_zoomOutEffects,
               m_extraEmptyTopSpaceZoomedOut, m_mainCamera, m_farAwayCamera),
              (OnUnpauseButtonPressed))
};

}  // namespace Tandwick
