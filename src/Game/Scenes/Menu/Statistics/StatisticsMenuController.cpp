/*
 * Fills the statistics screen once when it starts, and answers its buttons. One set of statistics
 * is computed from the player's progress, the level registry and the current time, then shown in
 * the streak cards and totals and kept for sharing. The medal record also sets up the star skins,
 * whose intro scroll waits for the screen's appearance to end. Opening the screen also quiets the
 * streak badges and records that the star skins were shown.
 */
#include "Game/Scenes/Menu/Statistics/StatisticsMenuController.h"

#include "Engine/Text/Text.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Statistics/StarSkinsScrollArea.h"
#include "Game/Scenes/Menu/Statistics/StatisticsMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Statistics/WinStreakIndicator.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Shareables/ShareLevelResult.h"
#include "Game/Skins/Badges/SeenCounts.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

REGISTER_COMPONENT(StatisticsMenuController);

namespace {

// The space at the end keeps the icon apart from the translated words that follow it.
constexpr const char* kWarningMark = R"(<sprite name="TextIconExclamation" color="#AA2F5B"> )";

}  // namespace

// An unsafe streak of 3 days gets the danger look and the expiry text. An unsafe streak of 0 gets
// the danger look alone, since it has no days to lose.
void StatisticsMenuController::StreakView::Show(CurrentStreak current, int longest) const {
    currentText->text = std::to_string(current.days);
    longestText->text = std::to_string(longest);
    isSafeElements->SetActive(current.streakIsSafe);
    inDangerElements->SetActive(!current.streakIsSafe);
    expiresToday->text = kWarningMark + Localization::GetTranslation("STATISTICS_EXPIRES_TODAY");
    expiresToday->Object().SetActive(!current.streakIsSafe && current.days > 0);
}

void StatisticsMenuController::OnStart() {
    auto& player = Services::Get<PlayerProgress>();
    auto& analytics = Services::Get<Analytics>();
    // Sharing reads this same copy later, so the shared figures match those on the screen even if
    // progress or the time has moved on.
    m_statistics = PlayerStatistics::Of(player.GetProgress(), Services::Get<LevelPackRegistry>(),
                                        Services::Get<ProtectedTime>().UtcNow());
    m_dailyStreak.Show(m_statistics.currentStreak, m_statistics.longestStreak);
    m_medalsStreak.Show(m_statistics.currentStreakMedals, m_statistics.longestStreakMedals);
    m_starsCollectedText->text = std::to_string(m_statistics.starsCollected);
    m_medalsEarnedText->text = std::to_string(m_statistics.medalsEarned);
    m_crownsEarnedText->text = std::to_string(m_statistics.crownsEarned);
    m_doodlesVisuals->InitWithCurrentContext();
    m_starSkins->Init(m_statistics.longestStreakMedals, player, analytics);

    // Connected before the appearance starts, so that its end cannot be missed.
    m_animationHelper->onAppeared.Connect(*m_starSkins, &StarSkinsScrollArea::PlayIntroScrollAnimation);
    m_animationHelper->PlayAppearance();

    // The flag is common to all streak badges, so this also quiets those on other screens.
    WinStreakIndicator::SetShouldShake(false);
    Services::Get<IStorage>().GetRef<NewStarUnlockedBadgeData>().OnStarSkinsScreenShown();
    analytics.OnScreenShown("Statistics");
}

void StatisticsMenuController::OnShareButtonPressed() {
    ShareLevelResult::ShareStatistics(m_statistics);
}

void StatisticsMenuController::OnShowHintsPressed() {
    m_animationHelper->PlayShowHintsView();
}

void StatisticsMenuController::OnShowStatsPressed() {
    m_animationHelper->PlayShowStatsView();
}

void StatisticsMenuController::OnBackButtonPressed() {
    // The main menu takes precedence: when it is asked for, any month in the settings is ignored.
    // Otherwise the calendar gets the month as it stands, which may be empty.
    if (settings().backToMainMenu) {
        Scenes::SwitchTo<MainMenuController>();
    } else {
        Scenes::SwitchTo<CalendarMenuController>({.shakeStreakIndicator = false, .desiredPack = settings().backToPack});
    }
}

}  // namespace Tandwick
