/*
 * Counts weekly seasons and decides whether the season-end screen is due. The season stored in the
 * progress as joined is compared with the one that the clock gives, and the distance between them
 * picks the outcome. The time of the screen's last opening is kept apart from the progress and
 * holds the next opening back.
 */
#include "Game/Services/Leagues/LeaguesExtensions.h"

#include "Engine/Core/Log.h"
#include "Engine/Net/Reachability.h"
#include "Game/GameProgress/GameProgress.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Platform/Orvane/BoardPeriod.h"

namespace Tandwick::LeaguesExtensions {
namespace {

constexpr int kDaysInSeason = 7;

/// When the season-end screen last opened, in real seconds since start-up.
struct LeaguesPopup final : System {
    // Starts a full delay in the past, so that at second 0 the difference is 60, not below 60, and
    // the screen may open.
    double lastOpenedTime = -kMinDelayBetweenPopups;
};

DateTime SeasonStart(DateTime now) {
    return DateTime::FromUnixSeconds(Orvane::PeriodStart(Orvane::BoardSchedule::WeeklyFromMonday(), now));
}

bool PopupOpenedRecently() {
    return Time::RealtimeSinceStartup() - Runtime::Get<LeaguesPopup>().lastOpenedTime < kMinDelayBetweenPopups;
}

}  // namespace

// The epoch is the turn of the first day, not its midnight. Six days and 23 hours after it give 6
// / 7 + 1 = 1, and seven days give 7 / 7 + 1 = 2.
int GetSeasonId(DateTime date) {
    const DateTime epoch = Orvane::BoardSchedule::WeeklyFromMonday().firstDay + Orvane::kTurnOfDay;
    return (date - epoch).Days() / kDaysInSeason + 1;
}

DateTime GetNextSeasonStartDate(DateTime now) {
    return SeasonStart(now).AddDays(kDaysInSeason);
}

DateTime GetNextSeasonStartDate(const ProtectedTime& time) {
    return GetNextSeasonStartDate(time.UtcNow());
}

bool PlayedInPreviousSeason(const GameProgress& progress, const ProtectedTime& time) {
    const DateTime start = SeasonStart(time.UtcNow());
    for (int daysBefore = 1; daysBefore <= kDaysInSeason; ++daysBefore) {
        const LevelRecord* record = progress.TryGetLevelProgress(start.AddDays(-daysBefore));
        if (record && record->daily.completed) {
            return true;
        }
    }
    return false;
}

bool ThinkAndDecideIfShouldShowLeaguesPopup(GameProgress& progress, const ProtectedTime& time) {
    if (!time.isProtected()) {
        return false;
    }
    const int current = GetSeasonId(time.UtcNow());
    const int joined = progress.joinedLeagueSeason;
    if (joined == 0) {
        Log::Info(
            "[Leagues] Player has not joined any league season yet. "
            "Joining the current season and setting league level to 1.");
        progress.leagueLevel = 1;
    } else if (joined > current) {
        Log::Info("[Leagues] Player has travelled back in time. Joining the current season");
    } else if (joined == current - 1) {
        // Last week's board cannot be read offline; the result waits for the connection rather than failing.
        if (!IsNetworkReachable() || PopupOpenedRecently()) {
            return false;
        }
        // On a yes the joined season stays as it is, since CommitSeasonCompletion has yet to
        // record it as completed.
        if (PlayedInPreviousSeason(progress, time)) {
            return true;
        }
    }
    // Also reached after a gap: joined 10 in season 12 becomes 12 with no screen, as just the
    // season directly before can have a result.
    progress.joinedLeagueSeason = current;
    return false;
}

void OnLeaguesPopupOpened() {
    Runtime::Get<LeaguesPopup>().lastOpenedTime = Time::RealtimeSinceStartup();
}

void ForgetLeaguesPopupOpened() {
    Runtime::Get<LeaguesPopup>().lastOpenedTime = -kMinDelayBetweenPopups;
}

}  // namespace Tandwick::LeaguesExtensions
