/*
 * Declares a screen whose content comes from its scene settings, read through the public
 * accessors. OnAwake finds the services, OnStart lays out the screen, and the press handlers lead
 * on to other scenes.
 */
#pragma once

#include "Game/Scenes/Shared/ResultScreenSettings.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

// Held below only through Ref or a pointer, so forward declarations are enough and the full
// headers stay in the .cpp.
class Analytics;
class Button;
class FullscreenTransitionLauncher;
class PlayerProgress;
class ResultScreenScoreInfo;
class ResultScreenSharableAnimationHelper;
class ResultScreenUiAnimationHelper;
class ShareablePreview;
class ShareableTypeSwitch;
class TutorialFullscreenOverlay;

/// Shows how a won calendar or practice level went, and leads on from it.
class ResultScreenController final : public SceneController<ResultScreenController, ResultScreenSettings> {
public:
    static constexpr std::string_view kSceneName = "ResultScreen";

    const LevelDescription& level() const { return settings().level; }
    // May be null, so check it before use; the screen then shows neither confetti nor a share
    // button.
    const std::shared_ptr<const ShareableInfo>& shareableInfo() const { return settings().shareableInfo; }
    const LevelScoreRecord& todayLevelCurrentScore() const { return settings().todayLevelCurrentScore; }
    const LevelScoreRecord& todayLevelBestScore() const { return settings().todayLevelBestScore; }

    /// After today's level they wait until the score has been shown.
    void ShowButtonsIfHidden();

    void OnNextPressed();
    void OnRestartPressed();
    void OnSharePressed();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    // A valid level can still be a practice one, so validity alone is not enough.
    bool IsCalendarLevel() const { return level().isValid() && !level().isPractice(); }
    void SaveCollectedStars() const;
    void ShowNotepad();
    void Celebrate();
    void ArrangeButtons();
    bool IsRestartTutorialDue() const;
    Task<> RunRestartTutorial();
    void ShowNextPractice();

    // Hidden after today's level, and locked during the restart tutorial except for the
    // highlighted one.
    std::vector<Ref<Button>> m_buttons;
    Ref<SceneObject> m_shareButton;
    Ref<ShareablePreview> m_shareablePreview;
    Ref<ShareableTypeSwitch> m_shareableTypeSwitch;
    Ref<ResultScreenScoreInfo> m_scoreInfo;
    Ref<ResultScreenSharableAnimationHelper> m_shareableAnimationHelper;
    Ref<ResultScreenUiAnimationHelper> m_uiAnimationHelper;
    // Used between practice levels; the other ways out switch scenes directly.
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    Ref<SceneObject> m_goldenDecor;
    Ref<SceneObject> m_celebrationConfettiCommon;
    Ref<SceneObject> m_celebrationConfettiGold;
    Ref<TutorialFullscreenOverlay> m_tutorialFullscreenOverlay;
    /// The number of a practice level, from 1.
    int m_showRestartTutorialAfterLevel = 2;

    // Once set it stays set for the life of the screen.
    bool m_restartTutorialActive = false;
    /// The buttons that wait for the score.
    std::vector<Ref<SceneObject>> m_hiddenButtons;
    // Not owned, and null until OnAwake has run.
    PlayerProgress* m_player = nullptr;
    Ref<Analytics> m_analytics;

    // Fields and handlers are listed by name, so renaming one means changing it here as well.
    COMPONENT(ResultScreenController, SceneController,
              (m_buttons, m_shareButton, m_shareablePreview, m_shareableTypeSwitch, m_scoreInfo,
               m_shareableAnimationHelper, m_uiAnimationHelper, m_fullscreenTransition, m_goldenDecor,
               m_celebrationConfettiCommon, m_celebrationConfettiGold, m_tutorialFullscreenOverlay,
               m_showRestartTutorialAfterLevel),
              (OnNextPressed, OnRestartPressed, OnSharePressed))
};

}  // namespace Tandwick
