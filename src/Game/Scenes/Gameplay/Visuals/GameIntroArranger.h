#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelStartReason.h"

namespace Tandwick {

class CameraLogicNotepadScaling;
class GameplayInterfaceLinks;

/// Opens a try: the pencil draws the level, the mascot waves and the camera finds the candy. The level can be played
/// all the while.
class GameIntroArranger final : public Component {
public:
    /// Keeps the intro's part of the interface on show.
    bool isTutorial = false;

    /// On a new level only.
    Signal<> onGlumphGreetingsFinished;
    Signal<> onUiActivated;
    Signal<> onIntroFinished;

    void PlayIntroAnimation(LevelStartReason reason, bool shouldPlayHintTransitionFinalizer);
    void Stop() { StopTasks(); }
    /// How long a new level's intro runs until the greeting has finished: an event level's clock stands still so long.
    float greetingSeconds() const {
        return m_waitForTransitionDuration + m_newLevelCameraPauseDuration + m_waitForPencilDuration +
               m_waitForGlumphHello;
    }

private:
    Task<> NewLevelIntro();
    Task<> RestartIntro(bool isBackFromHint);
    Task<> HintReplayIntro();
    Task<> InterfaceAppearance(bool isNewLevel, bool isHintReplay);
    /// Swipes reach the level all through its intro, and a player can aim one once the page shows the candy.
    static Task<> TellLaunchOnceTheCandyIsDrawn();
    /// As near to the candy as shows the mascot too.
    void PlaceFirstCameraTarget();
    void StartOnCandy();

    Ref<CameraLogicNotepadScaling> m_cameraLogic;
    Ref<GameplayInterfaceLinks> m_interfaceLinks;
    float m_waitForTransitionDuration = 0.4f;
    float m_waitForPencilDuration = 1.2f;
    float m_waitForGlumphHello = 1.5f;
    float m_newLevelCameraPauseDuration = 0.3f;
    float m_restartLevelCameraPauseDuration = 0.2f;
    float m_glumphToCandyPanningSpeed = 2.5f;
    /// How far inside the edge of the page the mascot is kept.
    float m_maxGlumphCameraOffset = 2.5f;
    float m_uiAppearanceDelay = 4.0f;
    float m_uiAppearanceDuration = 0.4f;
    float m_uiStayDuration = 1.0f;
    float m_uiDisappearanceDuration = 0.4f;

    COMPONENT(GameIntroArranger, Component,
              (m_cameraLogic, m_interfaceLinks, m_waitForTransitionDuration, m_waitForPencilDuration,
               m_waitForGlumphHello, m_newLevelCameraPauseDuration, m_restartLevelCameraPauseDuration,
               m_glumphToCandyPanningSpeed, m_maxGlumphCameraOffset, m_uiAppearanceDelay, m_uiAppearanceDuration,
               m_uiStayDuration, m_uiDisappearanceDuration))
};

}  // namespace Tandwick
