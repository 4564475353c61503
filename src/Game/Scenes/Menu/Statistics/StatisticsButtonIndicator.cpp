/*
 * Decides which badges the statistics button carries. Setup stores the player and the level
 * registry, works out the star badge first and the streak badges after it, because a daily streak
 * may have to make room for an active star badge. Streaks are drawn only on a protected clock;
 * otherwise both streak badges stay hidden. With such a clock, a background task polls for a
 * change of day and draws the streaks again. Player state events refresh the star badge.
 */
#include "Game/Scenes/Menu/Statistics/StatisticsButtonIndicator.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Game/Scenes/Menu/Statistics/WinStreakIndicator.h"
#include "Game/Skins/Badges/SeenCounts.h"
#include "Game/Skins/Badges/UnlockedBadges.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

REGISTER_COMPONENT(StatisticsButtonIndicator);

namespace {

constexpr float kDayWatchSeconds = 2.0f;

}  // namespace

void StatisticsButtonIndicator::Init(PlayerProgress& player, const LevelPackRegistry& registry,
                                     const ProtectedTime& clock) {
    m_player = &player;
    m_registry = &registry;
    // The badge reference is optional, so both the check and the subscription depend on it; the
    // check itself uses the reference without testing it.
    if (m_starUnlockedBadge) {
        CheckNewStarBadge();
        Keep(EventBus::Subscribe<OnPlayerStateChanged>([this] { CheckNewStarBadge(); }));
    }
    UpdateStreakVisuals(clock);
    if (clock.isProtected()) {
        RunUntilDestroyed(WatchForNewDay(Today(clock)));
    }
}

void StatisticsButtonIndicator::ShakeWinStreaks() {
    m_dailyIndicator->Shake();
    m_medalIndicator->Shake();
}

void StatisticsButtonIndicator::CheckNewStarBadge() {
    m_newStarBadgeIsActive =
        Services::Get<IStorage>().GetRef<NewStarUnlockedBadgeData>().ShouldShowNewSkinUnlockedBadge();
    m_starUnlockedBadge->UpdateVisibility(m_newStarBadgeIsActive);
}

void StatisticsButtonIndicator::UpdateStreakVisuals(const ProtectedTime& clock) {
    // Both badges start hidden, so a streak that has ended since the last call leaves no old
    // number behind.
    m_dailyIndicator->UpdateState(false);
    m_medalIndicator->UpdateState(false);
    if (!clock.isProtected()) {
        return;
    }
    const GameProgress& progress = m_player->GetProgress();
    const DateTime now = clock.UtcNow();
    const CurrentStreak medal = GetWinStreakCurrentMedals(progress, *m_registry, now);
    const CurrentStreak daily = GetWinStreakCurrentDaily(progress, *m_registry, now);
    if (medal.days > 0) {
        m_medalIndicator->SetMedalsStreak(medal.days, medal.streakIsSafe);
    }
    // The button carries two badges at most, and never the same number twice.
    const bool givesWay = medal.days > 0 && (daily.days == medal.days || m_newStarBadgeIsActive);
    // With a medal streak of 5, a daily streak of 5 stays hidden, and one of 7 shows only while
    // the star badge is inactive. Without a medal streak, the daily one shows in either case.
    if (daily.days > 0 && !givesWay) {
        m_dailyIndicator->SetDailyStreak(daily.days, daily.streakIsSafe);
    }
}

DateTime StatisticsButtonIndicator::Today(const ProtectedTime& clock) const {
    return m_registry->GetTodayLevel(clock).levelDate();
}

Task<> StatisticsButtonIndicator::WatchForNewDay(DateTime shownDay) {
    for (;;) {
        co_await Seconds(kDayWatchSeconds);
        const ProtectedTime& clock = Services::Get<ProtectedTime>();
        // The exchange stores the new day while comparing the old one, so each change of day
        // redraws the streaks once.
        if (const DateTime today = Today(clock); std::exchange(shownDay, today) != today) {
            UpdateStreakVisuals(clock);
        }
    }
}

}  // namespace Tandwick
