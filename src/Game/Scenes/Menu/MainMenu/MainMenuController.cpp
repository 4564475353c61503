/*
 * Runs the main menu from its first frame until another scene takes over. On start it builds the
 * row of cards and hides it, then either runs a flow that is due or plays the appearance, whose
 * signals bring the cards in. The Play button and a press on a card both end in PlayLevel, which
 * launches a valid, unlocked level. From then on m_isStartingLevel keeps a second press, a new
 * trusted time or an expired event from interfering.
 */
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Launch.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/JuneLostStreakFiasco.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Levels/MonthlyContext/VisualsContextConfig.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"
#include "Game/Scenes/Menu/EventScreen/EventButtonVisual.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuController.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreview.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreviewsContainer.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Options/OptionsMenuController.h"
#include "Game/Scenes/Menu/QuitConfirm/QuitConfirmController.h"
#include "Game/Scenes/Menu/Statistics/StatisticsButtonIndicator.h"
#include "Game/Scenes/Menu/Statistics/StatisticsMenuController.h"
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"
#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Game/Startup/StartupController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(MainMenuController);

namespace {

/// How long Play waits for the time service before it plays what the clock knows, as it would without a connection.
constexpr float kPlayPatienceSeconds = 10.0f;

/// Says whether a player is logged in; if not, goes back to where they log in.
bool RequireLogin(const OrvaneController& orvane) {
    if (!orvane.IsLoggedIn()) {
        Scenes::SwitchTo<StartupController>({.showLogoIntro = false});
    }
    return orvane.IsLoggedIn();
}

// The caller decides whether the platform's button stays visible on the next screen: options and
// statistics keep it, while the calendar, the collection and the quit dialog do not.
template <class Controller>
void ApplyTransition(OrvaneController& orvane, bool keepPlatformButton, typename Controller::Settings settings = {}) {
    orvane.SetOrvaneUIButtonVisible(keepPlatformButton);
    Scenes::SwitchTo<Controller>(std::move(settings));
}

}  // namespace

void MainMenuController::OnAwake() {
    m_orvane = Services::Get<OrvaneController>();
    m_player = &Services::Get<PlayerProgress>();
    m_registry = &Services::Get<LevelPackRegistry>();
    m_menu = &Services::Get<MenuContext>();
    m_monthlyContext = &Services::Get<IMonthlyContext>();
}

void MainMenuController::OnEnable() {
    // Lets the first card focused after each enabling set the visuals again.
    m_changedVisuals = false;
    EventBus::Listen(*this, &MainMenuController::OnCardFocused);
    EventBus::Listen(*this, &MainMenuController::ProtectedTimeChanged);
    EventBus::Listen<OnEventTimeExpired>(*this, &MainMenuController::ProcessEventTimeExpired);
    EventBus::Listen<OnLeaderboardMenuHidden>(*this, [this] { m_orvane->SetOrvaneUIButtonVisible(true); });
}

void MainMenuController::OnStart() {
    Log::Info("[AccessRequests] MainMenuController::LoginIfNecessary");
    m_orvane->LoginIfNecessary();
    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    // Connected before the appearance plays, because its clips emit the signals that show the
    // cards.
    ConnectCarousel(clock);
    m_animationHelper->onAppeared.Connect(*m_statisticsButtonIndicator, &StatisticsButtonIndicator::ShakeWinStreaks);
    m_animationHelper->onAppeared.Connect(*this, [] { Launch::Reached("Main menu takes taps"); });
    // Done before ShowButtons, which sets up the statistics indicator from the same progress.
    JuneLostStreakFiasco::TryToRestoreStreak(*m_player, *m_registry, clock);

    // An invalid task means that no flow is due, and the menu appears right away. Only on this
    // path is it noted that the menu opened without a trusted time.
    if (Task<> flow = StartDueFlow(clock); flow.IsValid()) {
        Run(std::move(flow));
    } else {
        m_animationHelper->PlayAppearance();
        m_inOfflineMode = !clock.isProtected();
    }
    ShowButtons(clock);

    m_monthlyContext->menuMusicAudioClip().SetUpdatesEnabled(true);
    Services::Get<DustParticlesEffect>().StartEffect();
    Services::Get<ScreenShadowEffect>().StartEffect();
}

void MainMenuController::ConnectCarousel(const ProtectedTime& clock) {
    m_previewsContainer->Init(m_menu->MainMenuLevelToShow(), *m_player, *m_registry, clock);
    // Hides the cards at once; they stay so until the animation asks for them through
    // OnShowLevelPreviews.
    m_previewsContainer->HideLevelPreviews();
    m_previewsContainer->onLevelPreviewPressed.Connect(*this, &MainMenuController::OnLevelPreviewPressed);
    m_animationHelper->onMainMenuShowLevelPreviews.Connect(*this, &MainMenuController::OnShowLevelPreviews);
    m_animationHelper->onMainMenuHideLevelPreviews.Connect(
        *this, [this](float delay) { m_previewsContainer->HideLevelPreviews(delay); });
}

void MainMenuController::ShowButtons(const ProtectedTime& clock) {
    const GameProgress& progress = m_player->GetProgress();
    // Until a first level has been played, the statistics, calendar, collection and event buttons
    // all stay hidden.
    const bool hasPlayed = HasPlayedAtLeastOneLevel(progress);
    m_statisticsButtonIndicator->Object().SetActive(hasPlayed);
    if (hasPlayed) {
        m_statisticsButtonIndicator->Init(*m_player, *m_registry, clock);
    }
    m_calendarButton->SetActive(hasPlayed);
    m_collectionButton->SetActive(hasPlayed);
    m_eventButton->SetActive(hasPlayed && progress.eventData.HasActive(clock.UtcNow()));
}

void MainMenuController::HideButtons() {
    m_bottomButtons->SetActive(false);
    m_settingsButton->SetActive(false);
}

void MainMenuController::OnShowLevelPreviews(float delay) {
    m_previewsContainer->ShowLevelPreviews(delay);
    // Without a login this switches to the startup scene, and the platform's button is left as it
    // is.
    if (RequireLogin(*m_orvane)) {
        m_orvane->SetOrvaneUIButtonVisible(true);
        Log::Info("OnShowLevelPreviews");
    }
}

void MainMenuController::OnCardFocused(const LevelPreviewFocusedEvent& event) {
    const auto& config = Services::Get<VisualsContextConfig>();
    // If scrolling may not switch the visuals, only the first focused card does so and
    // m_changedVisuals blocks the later ones. If it may, every focused card does. Without the
    // switch on entering, none does.
    if (config.switchInMainMenuOnEnter && (!m_changedVisuals || config.switchInMainMenuOnScrolling)) {
        m_changedVisuals = true;
        m_monthlyContext->SetActiveVisuals(event.description.levelPack());
    }
}

void MainMenuController::ProtectedTimeChanged(const OnProtectedTimeChanged& event) {
    // A menu opened without a trusted time is opened anew once there is one, so that its row is
    // built for the right day. The flag goes down first, so a second event does not switch scenes
    // again, and a level that is starting is not interrupted.
    if (m_inOfflineMode && event.protectedTime->isProtected() && !m_isStartingLevel) {
        m_inOfflineMode = false;
        Scenes::SwitchTo<MainMenuController>();
    }
}

void MainMenuController::ProcessEventTimeExpired() {
    // An event that runs out while a level is being launched must not bring the player back to the
    // menu.
    if (!m_isStartingLevel) {
        Scenes::SwitchTo<MainMenuController>();
    }
}

void MainMenuController::Play() {
    // Further presses during the wait are ignored, so that one press does not lead to several
    // waits.
    if (RequireLogin(*m_orvane) && !m_waitingToPlay.IsRunning()) {
        m_waitingToPlay = Run(PlaySelectedOnceTheDayIsKnown());
    }
}

Task<> MainMenuController::PlaySelectedOnceTheDayIsKnown() {
    // Back from the background the clock asks again, and may only then learn that a new day has begun. A late answer
    // still comes: without a trusted time the menu then opens again on today. The debug tools may replace the clock
    // during the wait, so each look reads the one of the moment.
    if (Services::Get<ProtectedTime>().isSynchronising()) {
        ShowWaitingToPlay(true);
        // Measured in unscaled time, so a slowed or paused game does not lengthen the wait. After
        // 10 seconds play goes on with what the clock knows by then.
        const double deadline = Time::UnscaledNow() + kPlayPatienceSeconds;
        co_await Until([deadline] {
            return !Services::Get<ProtectedTime>().isSynchronising() || Time::UnscaledNow() >= deadline;
        });
        ShowWaitingToPlay(false);
    }
    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    // The row's own late update may not have run since the clock got its answer. The day is
    // followed here first, so that the selection read next is that of the new day.
    m_previewsContainer->FollowDayChange(clock);
    // While the row moves freely or rests on its special card there is no level, and the press
    // does nothing.
    if (const auto level = m_previewsContainer->SelectedLevel()) {
        PlayLevel(*level, clock);
    }
}

void MainMenuController::ShowWaitingToPlay(bool waiting) {
    m_playIcon->SetEnabled(!waiting);
    m_playWaitingMark->SetActive(waiting);
}

void MainMenuController::OnLevelPreviewPressed(LevelPreview& card) {
    // The visuals follow the pressed card whatever the configuration says about switching on
    // focus.
    m_monthlyContext->SetActiveVisuals(card.description().levelPack());
    PlayLevel(card.description(), Services::Get<ProtectedTime>());
}

void MainMenuController::PlayLevel(const LevelDescription& level, const ProtectedTime& clock) {
    // Checked here for both ways of starting, with the clock of the moment. LaunchLevel raises
    // m_isStartingLevel, so a second tap during the transition launches nothing.
    if (level.isValid() && level.IsUnlocked(clock) && !m_isStartingLevel) {
        m_animationHelper->PlayDisappearance();
        // Before the first day of the calendar the row goes back into the practice levels, which play as such.
        LaunchLevel(level.isPractice()
                        ? GameSceneSettings::ForPractice(level.levelIndex(), BackToMenu::Screen::MainMenu, "MainMenu")
                        : GameSceneSettings::ForCalendarLevel(level, BackToMenu::Screen::MainMenu, "MainMenu"));
    }
}

void MainMenuController::LaunchLevel(GameSceneSettings play) {
    // Raised before the transition is launched, so that nothing that happens meanwhile can switch
    // to another scene from here.
    m_isStartingLevel = true;
    m_levelStartFeedback->Play();
    m_fullscreenTransition->Launch<GameSceneController>(std::move(play));
    m_orvane->SetOrvaneUIButtonVisible(false);
}

void MainMenuController::ShowOptions() {
    ApplyTransition<OptionsMenuController>(*m_orvane, true);
}

void MainMenuController::ShowCalendar() {
    ApplyTransition<CalendarMenuController>(*m_orvane, false, {.backToMenuScreen = BackToMenu::Screen::MainMenu});
}

void MainMenuController::ShowCollection() {
    CollectionMenuSettings collection{.backToMenuScreen = BackToMenu::Screen::MainMenu};
    // The collection opens on the pack of the selected card; without a selected level the setting
    // keeps its default.
    if (const auto level = m_previewsContainer->SelectedLevel()) {
        collection.selectedPack = level->levelPack();
    }
    ApplyTransition<CollectionMenuController>(*m_orvane, false, collection);
}

void MainMenuController::ShowStatistics() {
    ApplyTransition<StatisticsMenuController>(*m_orvane, true, {.backToMainMenu = true});
}

void MainMenuController::ShowEventScreen() {
    // Progress is committed only if the call returns true, and before the scene is left.
    if (Services::Get<LiveEventsManager>().MarkEventScreenAsAnnounced(m_player->GetProgress().eventData)) {
        m_player->CommitProgress();
    }
    Scenes::SwitchTo<EventScreenController>();
}

void MainMenuController::OnExitButtonPressed() {
    ApplyTransition<QuitConfirmController>(*m_orvane, false);
}

}  // namespace Tandwick
