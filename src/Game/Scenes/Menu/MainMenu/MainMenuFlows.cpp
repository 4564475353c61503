// Where an entry into the main menu leads before the menu itself is shown.

#include "Game/Audio/PlayMusic.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/RestoreStreakExtensions.h"
#include "Game/Helpers/Anniversary.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Menu/About/AboutMenuController.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"
#include "Game/Scenes/Menu/EventResult/EventResultController.h"
#include "Game/Scenes/Menu/Leagues/LeaguesConfirmController.h"
#include "Game/Scenes/Menu/LiveEventsResultLoading/LiveEventsResultLoadingController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/MissionResult/MissionResultController.h"
#include "Game/Scenes/Menu/QuestResult/QuestResultController.h"
#include "Game/Scenes/Menu/QuestScreen/QuestScreenController.h"
#include "Game/Scenes/Menu/RateMe/RateMeController.h"
#include "Game/Scenes/Menu/RestoreStreak/RestoreStreakController.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// The anniversary is offered at the first entry of a run at most.
struct AnniversaryOffer final : System {
    // Kept in a runtime system rather than in the controller, so the answer outlasts each visit to
    // the menu.
    bool alreadyTried = false;
};

// Unlocks the years reached while the anniversary is active, then answers whether to present them
// now. With 1 year presented and 1 unlocked, a count of 2 raises the unlocked years to 2, and the
// first entry gets true because 1 < 2; a second entry gets false even if nothing has been
// presented since.
bool TakeAnniversaryOffer(GameProgress& progress, const ProtectedTime& clock) {
    if (IsAnniversaryActiveNow(clock)) {
        // The larger value wins, so years once unlocked are not taken back when the count comes
        // out lower.
        progress.anniversaryYearsUnlocked =
            std::max(progress.anniversaryYearsUnlocked, GetAnniversaryYearsCount(clock));
    }
    // The flag is set in a statement of its own, not inside the condition below, so the first
    // entry uses up the offer even when there is nothing to present.
    const bool isFirstEntry = !std::exchange(Runtime::Get<AnniversaryOffer>().alreadyTried, true);
    return isFirstEntry && progress.anniversaryYearsPresented < progress.anniversaryYearsUnlocked;
}

}  // namespace

bool MainMenuController::AlreadyTriedToShowAnniversaryDebug() {
    return Runtime::Get<AnniversaryOffer>().alreadyTried;
}

// The next entry in the same run then counts as the first again.
void MainMenuController::AllowToShowAnniversaryStuffAgainDebug() {
    Runtime::Get<AnniversaryOffer>().alreadyTried = false;
}

// The settings are taken by value because the coroutine still needs them after its wait, when the
// caller's temporary is gone.
template <class Controller>
Task<> MainMenuController::SwitchFlow(typename Controller::Settings settings) {
    HideButtons();
    co_await NextFrame();
    m_orvane->SetOrvaneUIButtonVisible(false);
    Scenes::SwitchTo<Controller>(std::move(settings));
}

// Not a coroutine itself: it hands back the task of the first flow whose condition holds, so the
// order of the checks is the order of priority.
Task<> MainMenuController::StartDueFlow(const ProtectedTime& clock) {
    GameProgress& progress = m_player->GetProgress();
    // Taken before any return below, so years are unlocked even on an entry that leads elsewhere.
    // Such an entry uses up the offer as well.
    const bool isAnniversaryDue = TakeAnniversaryOffer(progress, clock);

    if (progress.tutorialLevelsCompleted < Services::Get<TutorialLevels>().LevelsCount()) {
        return StartTutorial();
    }
    if (progress.practiceLevelsCompleted < Services::Get<PracticeLevels>().LevelsCount()) {
        return StartPractice();
    }
    if (!progress.aboutShown) {
        return StartAbout();
    }
    if (settings().readyForRateMe && Services::Get<RateMeManager>().ShouldShowRateMe()) {
        return SwitchFlow<RateMeController>();
    }

    // Results are looked for only once onboarding and the rating prompt are out of the way, and
    // before the flags below are read.
    auto& results = Services::Get<LiveEventsResultService>();
    results.CheckForPossibleResults();
    if (progress.eventData.HasActive(clock.UtcNow())) {
        auto& quest = Services::Get<LiveEventsManager>().quest;
        // Not awaited: the refresh runs beside the remaining checks and is bound to this
        // controller's lifetime.
        RunUntilDestroyed(QuestScreenController::ApplyQuestStanding(
            m_player, &quest, quest.RefreshQuestLeaderboardDataFromMainMenu(clock.UtcNow(), clock.isProtected())));
    }
    // Results that still have to be cached go ahead of every result popup.
    if (results.HasResultsToCache()) {
        return SwitchFlow<LiveEventsResultLoadingController>();
    }
    if (results.ShouldShowLeaguesPopup && !results.HasResultsToCache()) {
        return SwitchFlow<LeaguesConfirmController>();
    }
    // One popup for each entry: with the event and mission flags both set, the event result is
    // shown now and the mission flag is left for a later entry.
    if (results.ShouldShowEventResultPopup) {
        Log::Info("Show event result screen");
        return SwitchFlow<EventResultController>();
    }
    if (results.ShouldShowMissionResultPopup) {
        Log::Info("Show mission result screen");
        return SwitchFlow<MissionResultController>();
    }
    if (results.ShouldShowQuestResultPopup) {
        Log::Info("Show quest result screen");
        return SwitchFlow<QuestResultController>();
    }
    if (ShouldShowRestoreStreakPopup(progress, *m_registry, clock.UtcNow())) {
        return SwitchFlow<RestoreStreakController>();
    }
    // Last in the order, so the anniversary shows only when nothing else was due.
    if (isAnniversaryDue) {
        return SwitchFlow<CollectionMenuController>({.showAnniversary = true});
    }
    return {};
}

// Shared start of the three onboarding flows, which call it before they wait or switch, so the
// buttons are gone and the pack's visuals are set first.
void MainMenuController::BeginOnboardingStep(const LevelPack& pack) {
    HideButtons();
    Object().Add<PlayMusic>().SetMusicMode(AudioMode::Pause);
    m_monthlyContext->SetActiveVisuals(pack.seasonalVisuals);
    m_menu->ResetSelectedLevel();
}

Task<> MainMenuController::StartTutorial() {
    BeginOnboardingStep(m_registry->levelPackTutorial);
    co_await NextFrame();
    // The wait uses its own reference, so its condition does not have to reach through this
    // controller.
    const Ref<OrvaneController> orvane = m_orvane;
    if (orvane->orvaneUIVisible()) {
        Log::Info("MainMenuController::StartTutorial, orvane ui is visible");
        // The lesson is not launched until the player has closed that UI.
        co_await While([orvane] { return orvane->orvaneUIVisible(); });
        Log::Info("MainMenuController::StartTutorial, orvane ui is no longer visible");
    }
    // Read after the wait, so it is the current count. The number of lessons done doubles as the
    // number of the next one: with 2 done, 2 is passed on.
    const int lesson = m_player->GetProgress().tutorialLevelsCompleted;
    LaunchLevel(GameSceneSettings::ForTutorial(lesson, BackToMenu::Screen::MainMenu, "MainMenu"));
}

Task<> MainMenuController::StartPractice() {
    BeginOnboardingStep(m_registry->levelPackPractice);
    co_await NextFrame();
    const int level = m_player->GetProgress().practiceLevelsCompleted;
    LaunchLevel(GameSceneSettings::ForPractice(level, BackToMenu::Screen::MainMenu, "MainMenu"));
}

// Borrows the tutorial pack's visuals and leaves the waiting and the switch to SwitchFlow.
Task<> MainMenuController::StartAbout() {
    BeginOnboardingStep(m_registry->levelPackTutorial);
    return SwitchFlow<AboutMenuController>();
}

}  // namespace Tandwick
