#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Candy;
class FeedbackPlayer;
class GameSceneController;
class HintOverrideConfirmationPopup;
class HintsPlayer;
class HintsRecorder;
class HintsTransitionFade;
class LocalizedText;
class NotEnoughHintsPopup;
class PlayerProgress;
class Text;
struct OnGameFinished;

/// Drives the hint's player and recorder: it is the first thing that is stepped, and hands them the candy's place and
/// the end of the try. In the game scene it also offers the hint, spends it and starts the replay or the recording.
class HintsController final : public Component, public ISimulationStepHandler {
public:
    bool playing() const;
    bool recording() const;
    bool active() const { return playing() || recording(); }

    void SimulationStep(float delta) override;

    /// Levels of the calendar offer their hint, and practice levels too, for nothing.
    bool CanShowHint() const;
    bool HasAlreadyUsedHintInThisLevel() const;
    /// A calendar level's hint is paid for once.
    void ShowHint();
    void OnCrossButtonPressed();
    /// Restarts the level to record it, or gives the recording up.
    void OnRecordButtonPressed();
    /// The end of the try, which the player and the recorder check the hint against.
    void OnLevelFinished(const OnGameFinished& finish);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void StartReplay();
    void ArrangeButtons();
    /// Says whether the hint is paid for.
    bool TrySpendHint();
    void OnStarCollected();
    /// The candy whose way is recorded: a whole one, or else the left piece.
    Ref<Candy> FindCandy();

    Ref<HintsPlayer> m_player;
    Ref<HintsRecorder> m_recorder;

    // All of these are empty where a level runs without the game scene.
    Ref<GameSceneController> m_gameSceneController;
    Ref<NotEnoughHintsPopup> m_notEnoughHintsPopup;
    Ref<HintOverrideConfirmationPopup> m_overrideConfirmationPopup;
    Ref<HintsTransitionFade> m_hintsTransitionFade;
    Ref<FeedbackPlayer> m_hintsShowEffect;
    Ref<SceneObject> m_hintPlaybackButton;
    Ref<LocalizedText> m_hintPlaybackButtonText;
    Ref<SceneObject> m_hintsIndicator;
    Ref<Text> m_hintsIndicatorText;
    /// Points at the playback button while that costs nothing.
    Ref<SceneObject> m_freeHintHighlight;
    Ref<SceneObject> m_crossButton;
    /// Shows a hint that is paid for.
    Ref<SceneObject> m_regularHintButton;
    Ref<SceneObject> m_zoomButton;
    Ref<SceneObject> m_recordButton;
    Ref<SceneObject> m_noHintAvailableMessage;

    Ref<Candy> m_candy;
    /// Keeps which levels' hints were taken, and how many are left; there once a level of the game scene starts.
    PlayerProgress* m_playerProgress = nullptr;

    COMPONENT(HintsController, Component,
              (m_player, m_recorder, m_gameSceneController, m_notEnoughHintsPopup, m_overrideConfirmationPopup,
               m_hintsTransitionFade, m_hintsShowEffect, m_hintPlaybackButton, m_hintPlaybackButtonText,
               m_hintsIndicator, m_hintsIndicatorText, m_freeHintHighlight, m_crossButton, m_regularHintButton,
               m_zoomButton, m_recordButton, m_noHintAvailableMessage),
              (ShowHint, OnCrossButtonPressed, OnRecordButtonPressed))
};

}  // namespace Tandwick
