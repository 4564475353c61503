/*
 * Runs a dialog of two pages: the offer to mend a streak, and a second question when the player
 * declines it. The repair is worked out on start to fill the texts, and again on acceptance to be
 * carried out. The player's answers leave through ApplyTransition, which lets the visible page
 * animate away before the next scene takes over.
 */
#include "Game/Scenes/Menu/RestoreStreak/RestoreStreakController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/RestoreStreakExtensions.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

void GoToMainMenu() {
    Scenes::SwitchTo<MainMenuController>();
}

}  // namespace

REGISTER_COMPONENT(RestoreStreakController);

void RestoreStreakController::OnAwake() {
    m_player = &Services::Get<PlayerProgress>();
    m_registry = &Services::Get<LevelPackRegistry>();
    m_analytics = Services::Get<Analytics>();
}

void RestoreStreakController::OnStart() {
    GameProgress& progress = m_player->GetProgress();
    const auto repair = GetAffordableStreakRepair(progress, *m_registry, Services::Get<ProtectedTime>().UtcNow());
    if (!repair) {
        Log::Error("CanRestoreStreakWithShields = false, but popup was shown anyway; WTF?");
        m_mainScreenContainer->SetActive(false);
        m_cancelScreenContainer->SetActive(false);
        GoToMainMenu();
        return;
    }
    // Set once the offer is certain to be shown; the commit comes later, with the player's final
    // answer.
    progress.ignoreLostStreak = true;
    Describe(*repair);
    ShowOffer(true);

    m_analytics->OnRestoreWinStreakPopupShown(repair->previousDailyStreak, repair->previousMedalStreak,
                                              repair->streakDaysGap);
    m_analytics->OnScreenShown("RestoreStreakPrompt");
}

void RestoreStreakController::Describe(const StreakRepair& repair) {
    // The price equals the number of missed days, so one number fills both texts: a gap of 3 picks
    // the plural message and puts 3 on the button.
    const int price = repair.streakDaysGap;
    m_missedDaysDescription->UpdateIdentifierAndArguments(price > 1 ? m_mainMessagePlural : m_mainMessageSingular,
                                                          price);
    m_keepStreakButtonText->UpdateArguments(price);

    // A daily streak that is no longer than the medal streak beside it would say nothing new.
    const bool dailyStandsOut = !repair.isMedal || repair.previousDailyStreak > repair.previousMedalStreak;
    // With both streaks at 5 only the medal row shows; with a daily streak of 8 beside a medal
    // streak of 5 both do, unless the repair is for the medal alone.
    m_medalStreakParent->SetActive(repair.isMedal);
    m_dailyStreakParent->SetActive(!repair.isMedalOnly && dailyStandsOut);
    m_medalStreakText->SetText(std::to_string(repair.previousMedalStreak));
    m_dailyStreakText->SetText(std::to_string(repair.previousDailyStreak));
}

void RestoreStreakController::ShowOffer(bool isOffer) {
    m_mainScreenContainer->SetActive(isOffer);
    m_cancelScreenContainer->SetActive(!isOffer);
    (isOffer ? m_mainScreenAnimationHelper : m_cancelScreenAnimationHelper)->PlayAppearance();
}

void RestoreStreakController::OnRestoreStreakPressed() {
    GameProgress& progress = m_player->GetProgress();
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    // Worked out afresh, because time has passed since OnStart and the gap may have changed while
    // the dialog was open.
    const auto repair = GetAffordableStreakRepair(progress, *m_registry, now);
    if (!repair) {
        Log::Error("Can't restore the streak while in the restore streak popup - WTF?");
        ApplyTransition(GoToMainMenu);
        return;
    }
    progress.ignoreLostStreak = true;
    RestoreStreak(progress, m_registry->GetTodayLevel(now), repair->isMedal, repair->streakDaysGap);
    m_analytics->OnRestoreWinStreakPopupClosed(/*userAgreed=*/true);
    // The calendar flies the spent shields into the days they saved.
    const StreakRestoredCalendarAnimationData restored{
        .isMedal = repair->isMedal,
        .previousStreak = repair->previousStreak(),
        .currentStreak = repair->previousStreak() + repair->streakDaysGap};
    // For a previous streak of 10 and a gap of 2, the calendar is told to go from 10 to 12.
    ApplyTransition(
        [restored] { Scenes::SwitchTo<CalendarMenuController>({.streakRestoredAnimationData = restored}); });
    m_player->CommitProgress();
}

void RestoreStreakController::OnLoseStreakPressed() {
    ShowOffer(false);
}

void RestoreStreakController::OnCancelConfirmationNoPressed() {
    ShowOffer(true);
}

void RestoreStreakController::OnCancelConfirmationYesPressed() {
    m_analytics->OnRestoreWinStreakPopupClosed(/*userAgreed=*/false);
    m_player->CommitProgress();
    ApplyTransition(GoToMainMenu);
}

void RestoreStreakController::ApplyTransition(const std::function<void()>& leave) {
    // With no page on show there is no disappearance to wait for, so activation must not be held
    // back: nothing would release it.
    if (!m_mainScreenContainer->IsActive() && !m_cancelScreenContainer->IsActive()) {
        Log::Error("All screens are disabled. WTF?");
        leave();
        return;
    }
    FlowScaleAnimation& page =
        m_mainScreenContainer->IsActive() ? *m_mainScreenAnimationHelper : *m_cancelScreenAnimationHelper;
    // The order matters: activation is held before the switch is queued, and the signal is
    // connected before the animation that raises it starts.
    Scenes::SetAllowSceneActivation(false);
    leave();
    page.onDisappeared.Connect(*this, [] { Scenes::SetAllowSceneActivation(true); });
    page.PlayDisappearance();
}

}  // namespace Tandwick
