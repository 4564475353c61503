/*
 * Ties a calendar day or a practice index to a template name in the registry's packs. The
 * constructors fix the pack's first day and the index, and FindTemplateName looks the name up
 * again on each call, so validity follows what the registry holds at that moment. Loading and the
 * steps to neighbouring levels go through isValid. A description keeps only a pointer to its
 * registry, which must outlive it.
 */
#include "Game/Levels/LevelDescription.h"

#include "Game/Levels/CalendarDates.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

// Takes off the tolerance and rounds up to whole days, so a date a few seconds off keeps its
// index. Three days less 4 seconds and three days plus 4 seconds both give 3, while plus 6 seconds
// gives 4. A day before the pack gives 0.
int DayIndex(DateTime packFirstDay, DateTime levelDay) {
    const std::int64_t ticks = (levelDay - packFirstDay - CalendarDates::kTolerance).Ticks();
    return ticks <= 0 ? 0 : static_cast<int>((ticks + TimeSpan::kTicksPerDay - 1) / TimeSpan::kTicksPerDay);
}

std::optional<LevelDescription> IfValid(const LevelDescription& level) {
    return level.isValid() ? std::optional(level) : std::nullopt;
}

}  // namespace

LevelDescription::LevelDescription(const LevelPackRegistry& registry, DateTime packFirstDay, DateTime levelDay)
    : m_registry(&registry),
      m_packFirstDay(packFirstDay),
      m_levelDay(levelDay),
      m_levelIndex(DayIndex(packFirstDay, levelDay)) {}

// With 10 practice levels, index 0 stands ten days before the start and index 9 on the day before
// it. m_packFirstDay must stay declared ahead of m_levelDay, which is computed from it.
LevelDescription::LevelDescription(const LevelPackRegistry& registry, int practiceIndex)
    : m_registry(&registry),
      m_packFirstDay(registry.startDateUtc().AddDays(-registry.levelPackPractice.levelCount())),
      m_levelDay(m_packFirstDay.AddDays(practiceIndex)),
      m_levelIndex(practiceIndex),
      m_isPractice(true) {}

LevelPackDescription LevelDescription::levelPack() const {
    return m_registry ? LevelPackDescription(*m_registry, m_packFirstDay) : LevelPackDescription::invalid();
}

std::string LevelDescription::levelTemplateName() const {
    const std::string* name = FindTemplateName();
    return name ? *name : std::string();
}

bool LevelDescription::isValid() const {
    if (!m_registry) {
        return false;
    }
    const DateTime latest = m_levelDay + CalendarDates::kTolerance;
    // DayIndex turns a day before the pack into 0, so the index alone would let it through.
    const bool hasBegun = m_isPractice || (latest >= m_registry->startDateUtc() && latest >= m_packFirstDay);
    return hasBegun && FindTemplateName();
}

bool LevelDescription::isEasy() const {
    return m_levelDay.DayOfWeek() == DayOfWeek::Monday;
}

bool LevelDescription::isHard() const {
    const DayOfWeek day = m_levelDay.DayOfWeek();
    return day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
}

Template<LevelInfo> LevelDescription::levelTemplateSync() const {
    return isValid() ? Services::Get<LevelLoader>().LoadSync(levelTemplateName()) : Template<LevelInfo>();
}

std::shared_ptr<LevelLoader::LoadingOperation> LevelDescription::levelTemplateAsync() const {
    return isValid() ? Services::Get<LevelLoader>().LoadAsync(levelTemplateName()) : nullptr;
}

bool LevelDescription::IsUnlocked(const ProtectedTime& protectedTime) const {
    return m_isPractice || protectedTime.UtcNow() >= m_levelDay;
}

bool LevelDescription::IsToday(const ProtectedTime& protectedTime) const {
    return IsToday(protectedTime.UtcNow());
}

bool LevelDescription::IsToday(DateTime utcNow) const {
    return !m_isPractice && m_levelDay <= utcNow && utcNow < m_levelDay.AddDays(1);
}

bool LevelDescription::IsSame(const LevelDescription& another) const {
    if (m_isPractice != another.m_isPractice) {
        return false;
    }
    return m_isPractice ? m_levelIndex == another.m_levelIndex
                        : CalendarDates::WithinASecond(m_levelDay, another.m_levelDay);
}

std::optional<LevelDescription> LevelDescription::TryGetNextLevel() const {
    if (!m_registry) {
        return std::nullopt;
    }
    if (m_isPractice) {
        const bool isLast = m_levelIndex >= m_registry->levelPackPractice.levelCount() - 1;
        // The last practice level leads into the calendar.
        return IfValid(isLast ? m_registry->GetFirstLevelPack().GetFirstLevel()
                              : LevelDescription(*m_registry, m_levelIndex + 1));
    }
    const LevelDescription nextDay(*m_registry, m_packFirstDay, m_levelDay.AddDays(1));
    // A month's end, or a list shorter than the month, falls through to the next pack.
    if (CalendarDates::InSameMonth(nextDay.m_levelDay, m_levelDay) && nextDay.isValid()) {
        return nextDay;
    }
    const auto nextPack = levelPack().TryGetNextMonthLevelPack();
    return nextPack ? IfValid(nextPack->GetFirstLevel()) : std::nullopt;
}

std::optional<LevelDescription> LevelDescription::TryGetPreviousLevel() const {
    if (!m_registry) {
        return std::nullopt;
    }
    if (m_isPractice) {
        // Before the first practice level the index is -1, which FindTemplateName refuses, so the
        // result is none.
        return IfValid(LevelDescription(*m_registry, m_levelIndex - 1));
    }
    if (m_levelIndex > 0) {
        return IfValid(LevelDescription(*m_registry, m_packFirstDay, m_levelDay.AddDays(-1)));
    }
    // Once an earlier pack exists its last level decides, with no fall back to the practice
    // levels.
    if (const auto previousPack = levelPack().TryGetPreviousMonthLevelPack()) {
        return IfValid(previousPack->GetLastLevel());
    }
    return IfValid(LevelDescription(*m_registry, m_registry->levelPackPractice.levelCount() - 1));
}

const std::string* LevelDescription::FindTemplateName() const {
    if (!m_registry || m_levelIndex < 0) {
        return nullptr;
    }
    const LevelPack& pack = m_isPractice ? m_registry->levelPackPractice : m_registry->GetLevelPack(m_packFirstDay);
    return m_levelIndex < pack.levelCount() ? &pack.levelTemplateNames[m_levelIndex] : nullptr;
}

}  // namespace Tandwick
