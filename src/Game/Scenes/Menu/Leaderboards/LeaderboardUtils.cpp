#include "Game/Scenes/Menu/Leaderboards/LeaderboardUtils.h"

#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/MoreLocalization/LocalizedCulture.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::LeaderboardUtils {
namespace {

constexpr int kDaysInWeek = 7;
constexpr std::string_view kDatePattern = "MMM d";

LevelDescription WalkTo(LevelDescription level, DayOfWeek day, bool backwards) {
    // A week has at most seven levels, so the walk needs no other end.
    for (int step = 1; step < kDaysInWeek && level.levelDate().DayOfWeek() != day; ++step) {
        auto next = backwards ? level.TryGetPreviousLevel() : level.TryGetNextLevel();
        // Before the calendar's first day come the practice levels, which belong to no week.
        if (!next || next->isPractice()) {
            break;
        }
        level = *next;
    }
    return level;
}

}  // namespace

bool IsLevelCompleted(const LevelDescription& level) {
    if (!level.isValid()) {
        return false;
    }
    const LevelRecord* record = Services::Get<OrvaneController>().GetProgress().TryGetLevelProgress(level.levelDate());
    return record && record->any.completed;
}

WeekTitle GetWeeklyLeaderboardDatesTitle() {
    const LevelDescription today = Services::Get<LevelPackRegistry>().GetTodayLevel(Services::Get<ProtectedTime>());
    const DateTime first = WalkTo(today, DayOfWeek::Monday, true).levelDate();
    const DateTime last = WalkTo(today, DayOfWeek::Sunday, false).levelDate();
    const Culture& culture = LocalizedCulture::info();
    const std::string pattern(kDatePattern);
    if (first.Month() == last.Month()) {
        return {culture.Format(first, pattern), std::to_string(last.Day())};
    }
    return {culture.Format(first, pattern), culture.Format(last, pattern)};
}

}  // namespace Tandwick::LeaderboardUtils
