/*
 * Declares the component that ends a try, together with the scene parts and delays of its
 * celebration. The result comes in through HandleGameFinished, while the candy event reaches a
 * private handler. The tasks run over several frames and share the two flags at the end of the
 * class, which are run-time state and therefore left out of the COMPONENT list.
 */
#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class CameraLogicNotepadScaling;
class Clip;
class ClipPlayer;
class FeedbackPlayer;
class GameIntroArranger;
class GameplayInterfaceLinks;
class GameSceneController;
class LocalizedText;
class LocalizedTextWithArguments;
class SeasonalVisualsSkinApplier;
class Skeleton;
class WinCelebration;
struct OnCandyEaten;
struct OnGameFinished;

/// Closes a try: turns the camera to the mascot, and celebrates when every star was taken.
class GameOutroArranger final : public Component {
public:
    /// The result screen waits for the celebration.
    bool isPlayingOutro() const { return m_isPlayingOutro; }
    void HandleGameFinished(const OnGameFinished& result);

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleCandyEaten(const OnCandyEaten& eaten);

    // With tooltipsOnly set, the gameplay interface stays on show.
    void FadeUi(bool tooltipsOnly);
    void FollowMascot();
    Task<> FreezeThenFollowMascot();
    Task<> AllStarsCelebration(bool crownReceived);
    void ShowCelebration(bool crownReceived);
    Task<> KeepConfettiBeforeCamera();

    Ref<GameIntroArranger> m_introArranger;
    Ref<CameraLogicNotepadScaling> m_cameraLogic;
    Ref<GameSceneController> m_gameController;
    Ref<WinCelebration> m_celebration;
    Ref<GameplayInterfaceLinks> m_interfaceLinks;
    // Seconds on the mascot before the cinematic camera takes over.
    float m_allStarsChewDelay = 0.5f;
    // Seconds from the confetti's start until the celebration container appears.
    float m_cameraTransitionDelay = 1.5f;
    // Applied to all confetti in each frame, measured from the main camera.
    float m_confettiCameraDistance = 3.0f;
    /// The celebration lasts as long as this animation of this skeleton.
    Ref<Skeleton> m_unlockAnimation;
    std::string m_animationUnlockName;
    // May be left unset; the celebration then plays without this sound.
    Ref<FeedbackPlayer> m_bigAnimationSoundEffects;
    Ref<SceneObject> m_allStarsCelebrationContainer;
    // Used only when a crown was received.
    Ref<SeasonalVisualsSkinApplier> m_allStarsSkinApplier;
    Ref<ClipPlayer> m_allStarsCelebrationAnimation;
    Asset<Clip> m_allStarsCelebrationAnimationClip;
    Ref<LocalizedTextWithArguments> m_achievedTriesText;
    Ref<LocalizedText> m_allStarsTopText;
    /// The medal with the mascot's picture, which gives way to the crown.
    Ref<SceneObject> m_allStarsGlumph;

    // Starts as true, so a try that ends before any candy is eaten freezes the camera before
    // following the mascot.
    bool m_candyWasVisible = true;
    // True from the start of the all-stars celebration until its unlock animation has finished.
    bool m_isPlayingOutro = false;

    COMPONENT(GameOutroArranger, Component,
              (m_introArranger, m_cameraLogic, m_gameController, m_celebration, m_interfaceLinks, m_allStarsChewDelay,
               m_cameraTransitionDelay, m_confettiCameraDistance, m_unlockAnimation, m_animationUnlockName,
               m_bigAnimationSoundEffects, m_allStarsCelebrationContainer, m_allStarsSkinApplier,
               m_allStarsCelebrationAnimation, m_allStarsCelebrationAnimationClip, m_achievedTriesText,
               m_allStarsTopText, m_allStarsGlumph))
};

}  // namespace Tandwick
