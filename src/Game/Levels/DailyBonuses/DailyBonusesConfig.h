#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Fields.h"

namespace Tandwick {

/// What one day gives to those who play its level on that day.
struct DailyBonusValue {
    static constexpr std::string_view kNoTitle = "NO_IDENTIFIER";
    static constexpr std::string_view kGeneratedTitle = "BONUS_TITLE_DAILY";
    static constexpr std::string_view kDatePattern = "dd.MM.yyyy";

    std::string titleIdentifier{kNoTitle};
    /// In the form of kDatePattern.
    std::string dateTime;
    /// The star multiplier.
    int value = 1;
    int shieldsValue = 0;
    int hintsValue = 0;

    /// The earliest date when `dateTime` is not one.
    DateTime date() const;
    bool isEmpty() const { return value <= 1 && shieldsValue <= 0 && hintsValue <= 0; }
    bool isHoliday() const { return titleIdentifier != kNoTitle && titleIdentifier != kGeneratedTitle; }

    RECORD(DailyBonusValue, (titleIdentifier, dateTime, value, shieldsValue, hintsValue))
};

/// The fixed bonus days, and how many more to scatter over each month.
struct DailyBonusesConfig {
    int x2BonusesPerMonth = 0;
    int x3BonusesPerMonth = 0;
    int x4BonusesPerMonth = 0;
    int hintBonusesPerMonth = 0;
    int extraRandomSeed = 0;
    std::vector<DailyBonusValue> fixedBonuses;

    /// The scattered days of a month must fit into its shortest, February.
    static constexpr int kMostBonusesPerMonth = 28;

    void Validate() const;

    RECORD(DailyBonusesConfig, (x2BonusesPerMonth, x3BonusesPerMonth, x4BonusesPerMonth, hintBonusesPerMonth,
                                extraRandomSeed, fixedBonuses))
};

}  // namespace Tandwick
