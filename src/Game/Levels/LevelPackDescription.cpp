/*
 * Answers questions about one month of the calendar from two values: a pointer to the registry and
 * the pack's first day. Which LevelPack belongs to the month is looked up in the registry on
 * demand, and neighbouring months and levels are worked out from the date. A description without a
 * registry is the invalid pack: the queries for neighbours and for the first or last level return
 * nothing or an invalid level, while levelPack and GetLevels throw.
 */
#include "Game/Levels/LevelPackDescription.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Levels/CalendarDates.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

LevelPackDescription::LevelPackDescription(const LevelPackRegistry& registry, DateTime packFirstDay)
    : m_registry(&registry), m_packFirstDay(packFirstDay) {}

const LevelPack& LevelPackDescription::levelPack() const {
    return registry().GetLevelPack(m_packFirstDay);
}

bool LevelPackDescription::isValid() const {
    if (!m_registry) {
        return false;
    }
    const DateTime start = m_registry->startDateUtc();
    // A first day that falls short of the start by no more than the tolerance still counts as the
    // start.
    if (m_packFirstDay + CalendarDates::kTolerance < start ||
        m_packFirstDay > start.AddYears(LevelPackRegistry::kYearsCovered)) {
        return false;
    }
    // A looping calendar has a pack for every month in range; otherwise the months end with the
    // packs.
    return m_registry->gameIsLooped() || m_registry->LevelPackIndex(m_packFirstDay) < m_registry->packCount();
}

bool LevelPackDescription::IsUnlocked(const ProtectedTime& protectedTime) const {
    return protectedTime.UtcNow() >= m_packFirstDay;
}

bool LevelPackDescription::IsToday(const ProtectedTime& protectedTime) const {
    const DateTime now = protectedTime.UtcNow();
    // The upper end is exclusive, so two neighbouring months are never both today's.
    return m_packFirstDay <= now && now < FirstOfNextMonth();
}

bool LevelPackDescription::IsSame(const LevelPackDescription& another) const {
    return CalendarDates::WithinASecond(m_packFirstDay, another.m_packFirstDay);
}

std::optional<LevelPackDescription> LevelPackDescription::TryGetNextMonthLevelPack() const {
    if (m_registry && m_registry->gameIsLooped()) {
        return LevelPackDescription(*m_registry, FirstOfNextMonth());
    }
    return TryGetNextMonthLevelPackNoLoop();
}

std::optional<LevelPackDescription> LevelPackDescription::TryGetNextMonthLevelPackNoLoop() const {
    // The last pack has index packCount() - 1 and no successor.
    if (!m_registry || m_registry->LevelPackIndex(m_packFirstDay) + 1 >= m_registry->packCount()) {
        return std::nullopt;
    }
    return LevelPackDescription(*m_registry, FirstOfNextMonth());
}

std::optional<LevelPackDescription> LevelPackDescription::TryGetPreviousMonthLevelPack() const {
    const int index = m_registry ? m_registry->LevelPackIndex(m_packFirstDay) : 0;
    if (index <= 0) {
        return std::nullopt;
    }
    // The first pack begins on the start date, which need not be the 1st. Stepping back a month
    // from the second pack would give the 1st, possibly a day before the start.
    if (index == 1) {
        return m_registry->GetFirstLevelPack();
    }
    return LevelPackDescription(*m_registry, CalendarDates::FirstOfMonth(m_packFirstDay).AddMonths(-1));
}

LevelDescription LevelPackDescription::GetFirstLevel() const {
    return m_registry ? LevelDescription(*m_registry, m_packFirstDay, m_packFirstDay) : LevelDescription::invalid();
}

LevelDescription LevelPackDescription::GetLastLevel() const {
    if (!m_registry) {
        return LevelDescription::invalid();
    }
    // The days left in the month after the pack's first. A pack that starts on the 10th of a month
    // of 31 days has 21.
    const int laterDays = DateTime::DaysInMonth(m_packFirstDay.Year(), m_packFirstDay.Month()) - m_packFirstDay.Day();
    // With 25 levels from the 1st of that month the last is 24 days on, the 25th. An empty pack
    // gives its first day, and surplus levels do not spill into the next month.
    return {*m_registry, m_packFirstDay,
            m_packFirstDay.AddDays(std::clamp(levelPack().levelCount() - 1, 0, laterDays))};
}

std::vector<LevelDescription> LevelPackDescription::GetLevels() const {
    std::vector<LevelDescription> levels;
    GetLevelsNonAlloc(levels);
    return levels;
}

void LevelPackDescription::GetLevelsNonAlloc(std::vector<LevelDescription>& appendTo) const {
    // The days run from the 1st even when the pack starts later, so the first pack's list can open
    // with days before the start. Entries already in appendTo are kept.
    for (const DateTime day : EnumerateDays()) {
        appendTo.emplace_back(registry(), m_packFirstDay, day);
    }
}

const LevelPackRegistry& LevelPackDescription::registry() const {
    if (!m_registry) {
        throw std::logic_error("The invalid level pack has no contents");
    }
    return *m_registry;
}

DateTime LevelPackDescription::FirstOfNextMonth() const {
    return CalendarDates::FirstOfMonth(m_packFirstDay).AddMonths(1);
}

}  // namespace Tandwick
