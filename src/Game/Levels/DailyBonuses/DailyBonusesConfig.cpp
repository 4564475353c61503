#include "Game/Levels/DailyBonuses/DailyBonusesConfig.h"

#include "Engine/Data/DataCheck.h"

namespace Tandwick {

REGISTER_ASSET(DailyBonusesConfig);

DateTime DailyBonusValue::date() const {
    if (dateTime.size() != kDatePattern.size() || dateTime[2] != '.' || dateTime[5] != '.') {
        return DateTime::MinValue();
    }
    const std::string iso = fmt::format("{}-{}-{}", dateTime.substr(6), dateTime.substr(3, 2), dateTime.substr(0, 2));
    return DateTime::TryParse(iso).value_or(DateTime::MinValue());
}

}  // namespace Tandwick
