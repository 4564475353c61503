#pragma once

#include "Game/Levels/LevelDescription.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class FeedbackPlayer;
class IMonthlyContext;
class Image;
class FullscreenTransitionLauncher;
class LevelPreview;
class LevelPreviewsContainer;
class MainMenuAnimationHelper;
class MenuContext;
class OrvaneController;
class PlayerProgress;
class ProtectedTime;
class StatisticsButtonIndicator;
struct GameSceneSettings;
struct LevelPack;
struct LevelPackRegistry;
struct LevelPreviewFocusedEvent;
struct OnProtectedTimeChanged;

/// How the main menu is entered.
struct MainMenuSettings : SceneSettings {
    /// This entry may show the store-review prompt.
    bool readyForRateMe = false;
};

/// The hub that the game returns to. On each entry it sends the player on to the first screen that is due, if any;
/// those come back here, so they are worked through one at a time.
class MainMenuController final : public SceneController<MainMenuController, MainMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "MainMenu";
    static constexpr bool kIsStartUp = true;

    /// The selected card's level; while the clock is still asking what time it is, once it knows, or after a while
    /// as if no time could be had.
    void Play();
    void ShowOptions();
    void ShowStatistics();
    void ShowCalendar();
    void ShowCollection();
    void ShowEventScreen();
    void OnExitButtonPressed();

    static bool AlreadyTriedToShowAnniversaryDebug();
    static void AllowToShowAnniversaryStuffAgainDebug();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;

    void ConnectCarousel(const ProtectedTime& clock);
    void ShowButtons(const ProtectedTime& clock);
    void HideButtons();
    void OnShowLevelPreviews(float delay);
    void OnLevelPreviewPressed(LevelPreview& card);
    void OnCardFocused(const LevelPreviewFocusedEvent& event);
    void ProtectedTimeChanged(const OnProtectedTimeChanged& event);
    void ProcessEventTimeExpired();
    Task<> PlaySelectedOnceTheDayIsKnown();
    void ShowWaitingToPlay(bool waiting);
    void PlayLevel(const LevelDescription& level, const ProtectedTime& clock);
    void LaunchLevel(GameSceneSettings play);

    /// The flow to the screen that is due, already running; an invalid task when none is. See MainMenuFlows.cpp.
    Task<> StartDueFlow(const ProtectedTime& clock);
    template <class Controller>
    Task<> SwitchFlow(typename Controller::Settings settings = {});
    Task<> StartTutorial();
    Task<> StartPractice();
    Task<> StartAbout();
    void BeginOnboardingStep(const LevelPack& pack);

    Ref<LevelPreviewsContainer> m_previewsContainer;
    Ref<MainMenuAnimationHelper> m_animationHelper;
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    Ref<FeedbackPlayer> m_levelStartFeedback;
    Ref<SceneObject> m_bottomButtons;
    Ref<SceneObject> m_calendarButton;
    Ref<SceneObject> m_collectionButton;
    Ref<SceneObject> m_settingsButton;
    Ref<SceneObject> m_eventButton;
    Ref<StatisticsButtonIndicator> m_statisticsButtonIndicator;
    /// While Play waits for the time, its icon gives way to the loading mark.
    Ref<Image> m_playIcon;
    Ref<SceneObject> m_playWaitingMark;

    /// A card has switched the month's visuals in this visit.
    bool m_changedVisuals = false;
    /// The menu appeared while the clock was not trusted.
    bool m_inOfflineMode = false;
    bool m_isStartingLevel = false;
    TaskHandle m_waitingToPlay;

    // The services read across the menu's methods and its flows. Not the trusted clock, which the debug tools may
    // replace while the menu is open: each flow reads it where it begins.
    Ref<OrvaneController> m_orvane;
    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;
    MenuContext* m_menu = nullptr;
    IMonthlyContext* m_monthlyContext = nullptr;

    COMPONENT(MainMenuController, SceneController,
              (m_previewsContainer, m_animationHelper, m_fullscreenTransition, m_levelStartFeedback, m_bottomButtons,
               m_calendarButton, m_collectionButton, m_settingsButton, m_statisticsButtonIndicator, m_eventButton,
               m_playIcon, m_playWaitingMark),
              (Play, ShowOptions, ShowStatistics, ShowCalendar, ShowCollection, ShowEventScreen, OnExitButtonPressed))
};

}  // namespace Tandwick
