#pragma once

#include <map>
#include <optional>

#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"

namespace Tandwick {

/// Tells each day's bonus. A month is laid out from a seed, so all devices agree on it without storing it.
/// Only the year, month and day of a date matter.
class DailyBonuses {
public:
    /// Reads "DailyBonusesConfig" when it is first asked.
    DailyBonuses() = default;
    explicit DailyBonuses(DailyBonusesConfig config) : m_config(std::move(config)) {}

    /// Null on a day without a bonus.
    const DailyBonusValue* GetBonusInfo(DateTime date);
    int StarsMultiplier(DateTime date);
    int ShieldsValue(DateTime date);
    int HintsValue(DateTime date);

    static int MonthCode(DateTime date) { return date.Year() * 12 + date.Month(); }

private:
    using BonusesByDay = std::map<int, DailyBonusValue>;

    BonusesByDay InitBonusesForDate(DateTime date);

    std::optional<DailyBonusesConfig> m_config;
    /// By month code.
    std::map<int, BonusesByDay> m_bonuses;
};

}  // namespace Tandwick
