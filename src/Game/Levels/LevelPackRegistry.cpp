/*
 * Maps dates to level packs and builds the lists of months and days that the menus show. A date
 * becomes a month index counted from the start date, and the index becomes either a LevelPack,
 * which may repeat when the game loops, or a LevelPackDescription, which keeps its own month. The
 * month lists are ranges of such indices, cut off at the start by PacksBetween. Warnings about the
 * calendar are remembered in a System outside the registry, so that lasting conditions are not
 * logged anew by each lookup.
 */
#include "Game/Levels/LevelPackRegistry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Game/Levels/CalendarDates.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kDecember = 12;

int RoundDownToYears(int months) {
    return months / kMonthsInYear * kMonthsInYear;
}

int RoundUpToYears(int months) {
    // 14 months become 24, while 12 stay 12.
    return RoundDownToYears(months + kMonthsInYear - 1);
}

/// The months from `first` to `last`, leaving out any before the start.
std::vector<LevelPackDescription> PacksBetween(const LevelPackRegistry& registry, int first, int last, int step = 1) {
    std::vector<LevelPackDescription> packs;
    // An empty list results when `last` lies before `first` or before the start. A negative
    // `first` moves to 0, and steps count from there.
    for (int index = std::max(first, 0); index <= last; index += step) {
        packs.push_back(registry.GetLevelPackDescription(index));
    }
    return packs;
}

/// What the calendar last warned about. A clock before the start or a month short of levels lasts for many frames, in
/// each of which the menus ask for today, so each is told when it begins, and again only after it has changed.
struct CalendarWarnings final : System {
    /// Until today is asked for under a clock past the start, an earlier date has been told of.
    bool isBeforeStart = false;
    /// The level given in place of today, when no level is today's.
    std::optional<DateTime> missingDayFallback;
};

CalendarWarnings& Warnings() {
    return Runtime::Get<CalendarWarnings>();
}

}  // namespace

REGISTER_ASSET(LevelPackRegistry);

DateTime LevelPackRegistry::NextDayStart(DateTime utcNow) const {
    const DateTime start = startDateUtc();
    // Days are counted from the start's own time of day. At 2.5 days after the start this gives
    // day 3, and so it does at exactly 2, as the result is always later than utcNow.
    return start.AddDays(std::floor((utcNow - start).TotalDays()) + 1);
}

int LevelPackRegistry::LevelPackIndex(DateTime utcDateTime) const {
    const DateTime start = startDateUtc();
    if (utcDateTime < start) {
        // Logged when the flag goes up; GetTodayLevelPack lowers it once the clock is past the
        // start.
        if (!std::exchange(Warnings().isBeforeStart, true)) {
            Log::Warning("[LevelPackIndex] date before the game start");
        }
        return 0;
    }
    if (utcDateTime > start.AddYears(kYearsCovered)) {
        Log::Warning("[LevelPackIndex] date is too far in the future");
        return packCount() - 1;
    }
    // A start in December and a date in the second February after it give 2 * 12 + 2 - 12 = 14.
    const int months = (utcDateTime.Year() - start.Year()) * kMonthsInYear + utcDateTime.Month() - start.Month();
    // Months are measured from the 1st of the starting month, not from the start date, so a start
    // late in a month does not delay the later packs. A date ahead of its month's beginning still
    // belongs to the month before.
    const bool monthHasBegun = utcDateTime >= CalendarDates::FirstOfMonth(start).AddMonths(months);
    return monthHasBegun ? months : months - 1;
}

const LevelPack& LevelPackRegistry::GetLevelPack(int index) const {
    const int count = packCount();
    // A negative index is treated as the first pack.
    if (index < count) {
        return levelPacks.at(std::max(index, 0));
    }
    if (gameIsLooped()) {
        // A pack repeats after whole years only, so that it keeps its month.
        for (const int period : {RoundUpToYears(count), RoundDownToYears(count)}) {
            // With 14 packs the periods are 24 and 12. Index 25 gives pack 1 by the first; index
            // 15 is 15 by the first, which is no pack, and 3 by the second. With fewer than 12
            // packs the second period is 0 and must be skipped before the division.
            if (period > 0 && index % period < count) {
                return levelPacks[index % period];
            }
        }
    }
    // Reached past the end of a calendar that does not loop, and in a looping one for a month that
    // has no pack in either period.
    return levelPacks.at(count - 1);
}

const LevelPack& LevelPackRegistry::GetLevelPack(DateTime utcDateTime) const {
    return GetLevelPack(LevelPackIndex(utcDateTime));
}

LevelPackDescription LevelPackRegistry::GetLevelPackDescription(int index) const {
    const DateTime start = startDateUtc();
    // The first pack is dated by the start itself, the others by the 1st of their month. With a
    // start in December, index 3 is the 1st of March.
    return {*this, index <= 0 ? start : CalendarDates::FirstOfMonth(start).AddMonths(index)};
}

LevelPackDescription LevelPackRegistry::GetLevelPackDescription(DateTime packDate) const {
    // A date anywhere in a month is thereby reduced to the first day of that month's pack.
    return GetLevelPackDescription(LevelPackIndex(packDate));
}

LevelPackDescription LevelPackRegistry::GetFirstLevelPack() const {
    return GetLevelPackDescription(0);
}

LevelPackDescription LevelPackRegistry::GetLastLevelPack() const {
    return GetLevelPackDescription(packCount() - 1);
}

LevelPackDescription LevelPackRegistry::GetTodayLevelPack(const ProtectedTime& protectedTime) const {
    return GetTodayLevelPack(protectedTime.UtcNow());
}

LevelPackDescription LevelPackRegistry::GetTodayLevelPack(DateTime now) const {
    // Lowered before the lookup below, so that a clock set back before the start later on is
    // warned about again.
    if (now >= startDateUtc()) {
        Warnings().isBeforeStart = false;
    }
    const int index = LevelPackIndex(now);
    // Without a loop the last pack remains today's after its month is over.
    return GetLevelPackDescription(gameIsLooped() ? index : std::min(index, packCount() - 1));
}

LevelDescription LevelPackRegistry::GetTodayLevel(const ProtectedTime& protectedTime) const {
    return GetTodayLevel(protectedTime.UtcNow());
}

LevelDescription LevelPackRegistry::GetTodayLevel(DateTime now) const {
    const LevelPackDescription pack = GetTodayLevelPack(now);
    LevelDescription level = pack.GetFirstLevel();
    // Walks the month day by day from the pack's first level, and stops at a level that is invalid
    // or lies in another month.
    while (level.isValid() && CalendarDates::InSameMonth(level.levelDate(), pack.packDate())) {
        if (level.IsToday(now)) {
            // Today was found, so the next gap is news again and will be logged.
            Warnings().missingDayFallback.reset();
            return level;
        }
        const auto next = level.TryGetNextLevel();
        if (!next) {
            break;
        }
        level = *next;
    }
    // The exchange stores the level given in place of today and returns the one stored before; the
    // warning is logged when the two differ, not in every frame.
    if (std::exchange(Warnings().missingDayFallback, level.levelDate()) != level.levelDate()) {
        Log::Warning("Couldn't find today's level. Please check the configs and stuff (probably not enough levels).");
    }
    return level;
}

std::vector<LevelDescription> LevelPackRegistry::GetMainMenuLevels(const ProtectedTime& protectedTime, DateTime minDate,
                                                                   int maxCount) const {
    std::vector<LevelDescription> levels;
    std::optional level = GetTodayLevel(protectedTime);
    // Without protected time the list ends with the level before today's, and neither today nor
    // tomorrow is offered.
    if (!protectedTime.isProtected()) {
        level = level->TryGetPreviousLevel();
    } else if (const auto tomorrow = level->TryGetNextLevel()) {
        levels.push_back(*tomorrow);
    }
    // Collected from the newest back and reversed at the end. With protected time and a maxCount
    // of 3 the result is yesterday, today, tomorrow: tomorrow uses up one of the places.
    while (level && std::ssize(levels) < maxCount) {
        levels.push_back(*level);
        level = level->TryGetPreviousLevel();
        // Tested after a level has been added, so the level that the walk starts from is listed
        // whatever minDate is.
        if (level && level->levelDate() < minDate) {
            break;
        }
    }
    std::ranges::reverse(levels);
    return levels;
}

std::vector<LevelPackDescription> LevelPackRegistry::GetUniqueLevelPacks() const {
    return PacksBetween(*this, 0, packCount() - 1);
}

std::vector<LevelPackDescription> LevelPackRegistry::GetCalendarLevelPacks(const ProtectedTime& protectedTime) const {
    const DateTime now = protectedTime.UtcNow();
    const int current = LevelPackIndex(now);
    // The list below reaches one month ahead, so the plain list of packs serves until the current
    // month is the last pack's.
    if (!gameIsLooped() || current < packCount() - 1) {
        return GetUniqueLevelPacks();
    }
    const DateTime start = startDateUtc();
    // With a start in December of one year and a date in March two years on, this is 12 + 1 - 12 =
    // 1, the first January after the start. It can be negative early on, which PacksBetween cuts
    // to 0.
    const int januaryOfLastYear = (now.Year() - 1 - start.Year()) * kMonthsInYear + 1 - start.Month();
    // Next month is shown too, except in December, when it would open another year.
    return PacksBetween(*this, januaryOfLastYear, now.Month() == kDecember ? current : current + 1);
}

std::vector<LevelPackDescription> LevelPackRegistry::GetCollectionLevelPacks(const ProtectedTime& protectedTime,
                                                                             bool oldPlayer) const {
    const int current = LevelPackIndex(protectedTime.UtcNow());
    if (!gameIsLooped() || current < packCount()) {
        return GetUniqueLevelPacks();
    }
    if (!oldPlayer) {
        return GetCalendarLevelPacks(protectedTime);
    }
    // Goes back over whole years, enough to meet each pack at least once: with 14 packs that is
    // the last 24 months, up to and including the current one.
    return PacksBetween(*this, current - RoundUpToYears(packCount()) + 1, current);
}

std::vector<LevelPackDescription> LevelPackRegistry::LevelPacksHiddenInCalendar(
    const ProtectedTime& protectedTime) const {
    const int current = LevelPackIndex(protectedTime.UtcNow());
    if (!gameIsLooped() || current < packCount()) {
        return {};
    }
    const int month = GetLevelPackDescription(current).packDate().Month();
    // Comes to the packs rounded up to whole years, less 12, less the month's number. For 14 packs
    // in March it is 14 - 3 - 1 - 1 = 9. The range then starts in the same month as an old
    // player's collection; a count of zero or less gives an empty list.
    const int count = packCount() - month - (packCount() + kMonthsInYear - 1) % kMonthsInYear - 1;
    // Going back by the month's number leads to last December, and 12 more to the month just
    // before the calendar's first January.
    const int decemberBeforeLastYear = current - month - kMonthsInYear;
    auto packs = PacksBetween(*this, decemberBeforeLastYear - count + 1, decemberBeforeLastYear);
    // Packs that return within a year are dropped, and those that take two years or longer stay.
    std::erase_if(packs, [&](const auto& pack) { return PackVisualsLoopStep(pack.packDate()) < 2 * kMonthsInYear; });
    return packs;
}

int LevelPackRegistry::PackVisualsLoopStep(DateTime packDate) const {
    // The month's place in a year that begins with the starting month: for a start in December,
    // December is 0 and March is 3.
    const int monthOfLoop = (packDate.Month() - startDateUtc().Month() + kMonthsInYear) % kMonthsInYear;
    // With 14 packs, places 0 and 1 have a pack more than the rest, so they repeat after 24 months
    // and the others after 12. With fewer than 12 packs the places without one give 0.
    return monthOfLoop < packCount() % kMonthsInYear ? RoundUpToYears(packCount()) : RoundDownToYears(packCount());
}

std::vector<LevelPackDescription> LevelPackRegistry::LevelPacksWithTheSameVisuals(DateTime packDate,
                                                                                  DateTime utcNow) const {
    const int index = LevelPackIndex(packDate);
    if (!gameIsLooped()) {
        // Without a loop looks do not repeat, so this is the month itself, or nothing when it lies
        // past the last pack.
        return PacksBetween(*this, index, std::min(index, packCount() - 1));
    }
    const int step = PackVisualsLoopStep(packDate);
    // A step of 0 would divide by zero below, and PacksBetween would never end.
    if (step == 0) {
        Log::Error("Not enough level packs.");
        return {GetLevelPackDescription(index)};
    }
    // Starts at the earliest month with the same remainder. For step 12, index 15 and a current
    // index of 30 these are 3, 15 and 27. A packDate in the future is still included.
    return PacksBetween(*this, index % step, std::max(index, LevelPackIndex(utcNow)), step);
}

bool LevelPackRegistry::Contains(std::string_view levelTemplateName) const {
    const auto listsIt = [&](const LevelPack& pack) {
        return std::ranges::find(pack.levelTemplateNames, levelTemplateName) != pack.levelTemplateNames.end();
    };
    // Looks in the practice pack and the monthly ones by their levelTemplateNames;
    // additionalTutorialLevelNames are not searched.
    return listsIt(levelPackPractice) || std::ranges::any_of(levelPacks, listsIt);
}

void LevelPackRegistry::Validate() const {
    // GetLevelPack falls back on the last pack, so there has to be one.
    if (levelPacks.empty()) {
        throw std::invalid_argument("the calendar needs at least one level pack");
    }
    if (!DateTime::TryFromUnixSeconds(startDateTimestamp)) {
        throw std::invalid_argument("startDateTimestamp is not a date");
    }
    if (loopAfter < 1) {
        throw std::invalid_argument("loopAfter must be at least 1: the number of packs after which the months repeat");
    }
}

}  // namespace Tandwick
