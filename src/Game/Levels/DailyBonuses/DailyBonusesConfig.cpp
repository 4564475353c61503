/*
 * Turns the config's date text into dates and rejects monthly counts that cannot fit.
 */
#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"

#include "Engine/Data/DataCheck.h"

namespace Tandwick {

REGISTER_ASSET(DailyBonusesConfig);

DateTime DailyBonusValue::date() const {
    // The length check comes first, since the indexing and the substr calls below rely on it.
    if (dateTime.size() != kDatePattern.size() || dateTime[2] != '.' || dateTime[5] != '.') {
        return DateTime::MinValue();
    }
    // TryParse gets the parts turned round, from dd.MM.yyyy to yyyy-MM-dd.
    const std::string iso = fmt::format("{}-{}-{}", dateTime.substr(6), dateTime.substr(3, 2), dateTime.substr(0, 2));
    return DateTime::TryParse(iso).value_or(DateTime::MinValue());
}

void DailyBonusesConfig::Validate() const {
    const std::pair<const char*, int> counts[] = {{"x2BonusesPerMonth", x2BonusesPerMonth},
                                                  {"x3BonusesPerMonth", x3BonusesPerMonth},
                                                  {"x4BonusesPerMonth", x4BonusesPerMonth},
                                                  {"hintBonusesPerMonth", hintBonusesPerMonth}};
    std::int64_t total = 0;
    for (const auto& [member, count] : counts) {
        // Tested one by one, as a negative count could hide too large a one in the total.
        if (count < 0) {
            throw std::invalid_argument(fmt::format("{} must not be negative", member));
        }
        total += count;
    }
    // Counts of 10, 8, 6 and 5 come to 29 and throw; 28 passes.
    if (total > kMostBonusesPerMonth) {
        throw std::invalid_argument(fmt::format(
            "x2BonusesPerMonth, x3BonusesPerMonth, x4BonusesPerMonth and hintBonusesPerMonth come to {} days, more "
            "than the {} of the shortest month",
            total, kMostBonusesPerMonth));
    }
}

}  // namespace Tandwick
