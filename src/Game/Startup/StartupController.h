#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Text/TextElement.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Startup/LogoAnimationHelper.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

struct StartupSettings : SceneSettings {
    /// False on coming back after a logout, when a loading indicator stands in for the logo.
    bool showLogoIntro = true;
};

/// The first screen. It plays the logo while the services start and the player logs in, and holds the main menu back
/// until all of that is done.
class StartupController final : public SceneController<StartupController, StartupSettings> {
public:
    static constexpr std::string_view kSceneName = "Startup";
    static constexpr bool kIsStartUp = true;

    // Called by the logo's animation.

    /// Also sets the start-up sequence going.
    void StartFillingLogo();
    void OnPlayBubbleFeedback();
    void OnLogoDisappeared() { m_animationFinished = true; }
    /// The button of the page that says the game cannot start.
    void OnQuitPressed();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    Task<> PlayIntro();
    Task<> ShowLoadingIndicator();
    Task<> FillLogoRoutine();
    Task<> LogIn();
    void LoadMainMenu();
    void ShowDamagedFiles();

    bool IsReady();
    bool IsLoggingIn();
    bool IsWaitingForCloudSave();

    Ref<Animator> m_logoAnimator;
    Ref<FeedbackPlayer> m_bubbleFeedback;
    Ref<FeedbackPlayer> m_loadingIndicatorFeedback;
    Ref<LogoAnimationHelper> m_animationHelper;
    Ref<SceneObject> m_menuBackground;
    /// Stands in for everything else when the start-up sequence fails.
    Ref<SceneObject> m_damagedFiles;
    /// On that page, the file at fault, for a player who reports it.
    Ref<TextElement> m_damagedFileName;
    /// The seconds that the whole logo would take to fill, before and after the login.
    float m_fillDurationSlow = 3.0f;
    float m_fillDurationFast = 1.0f;
    /// As far as it fills before the login.
    float m_fillStayAt = 0.6f;

    bool m_animationFinished = false;
    bool m_isLoggedIn = false;
    float m_cloudSaveWaitingTimer = 0.0f;
    ShouldWaitForCloudSave m_shouldWaitForCloudSave = ShouldWaitForCloudSave::Unknown;
    /// Registered by the early start-up, which the login waits for; the readiness checks run only after it.
    OrvaneController* m_controller = nullptr;
    Subscription m_onPlayerStateChanged;
    TaskHandle m_filling;

    COMPONENT(StartupController, SceneController,
              (m_logoAnimator, m_bubbleFeedback, m_loadingIndicatorFeedback, m_animationHelper, m_menuBackground,
               m_damagedFiles, m_damagedFileName, m_fillDurationSlow, m_fillDurationFast, m_fillStayAt),
              (StartFillingLogo, OnPlayBubbleFeedback, OnLogoDisappeared, OnQuitPressed))
};

}  // namespace Tandwick
