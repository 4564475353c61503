#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Game/Levels/CalendarDates.h"

namespace Tandwick {

class LevelDescription;
class ProtectedTime;
struct LevelPack;
struct LevelPackRegistry;

/// Names one month of the calendar by its first day: the start date for the first pack, the 1st for the others.
class LevelPackDescription {
public:
    /// The invalid pack.
    LevelPackDescription() = default;
    LevelPackDescription(const LevelPackRegistry& registry, DateTime packFirstDay);

    static LevelPackDescription invalid() { return {}; }

    DateTime packDate() const { return m_packFirstDay; }
    const LevelPack& levelPack() const;
    bool isValid() const;

    bool IsUnlocked(const ProtectedTime& protectedTime) const;
    bool IsToday(const ProtectedTime& protectedTime) const;
    bool IsSame(const LevelPackDescription& another) const;

    /// A looping calendar always has one, so a walk needs an end of its own.
    std::optional<LevelPackDescription> TryGetNextMonthLevelPack() const;
    std::optional<LevelPackDescription> TryGetNextMonthLevelPackNoLoop() const;
    std::optional<LevelPackDescription> TryGetPreviousMonthLevelPack() const;

    LevelDescription GetFirstLevel() const;
    LevelDescription GetLastLevel() const;
    /// One for every day of the month, valid or not.
    std::vector<LevelDescription> GetLevels() const;
    void GetLevelsNonAlloc(std::vector<LevelDescription>& appendTo) const;
    /// The days of the month, from the 1st to the last, made as they are walked.
    auto EnumerateDays() const {
        const DateTime first = CalendarDates::FirstOfMonth(m_packFirstDay);
        return std::views::iota(0, DateTime::DaysInMonth(first.Year(), first.Month())) |
               std::views::transform([first](int offset) { return first.AddDays(offset); });
    }

    bool operator==(const LevelPackDescription&) const = default;

private:
    const LevelPackRegistry& registry() const;
    DateTime FirstOfNextMonth() const;

    const LevelPackRegistry* m_registry = nullptr;
    DateTime m_packFirstDay = DateTime::UnixEpoch();
};

}  // namespace Tandwick
