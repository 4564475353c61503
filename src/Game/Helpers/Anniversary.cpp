/*
 * Works out the birthday month and the count of past anniversaries from the clock's UTC time.
 */
#include "Game/Helpers/Anniversary.h"

#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

constexpr int kAugust = 8;

}  // namespace

bool IsAnniversaryActiveNow(const ProtectedTime& clock) {
    return clock.isProtected() && clock.UtcNow().Month() == kAugust;
}

int GetAnniversaryYearsCount(const ProtectedTime& clock) {
    const DateTime firstDay = Services::Get<LevelPackRegistry>().GetFirstLevelPack().GetFirstLevel().levelDate();
    int years = 0;
    // Two years and a day in, the test passes for 1 and 2 but fails for 3, which gives 2.
    while (firstDay.AddYears(years + 1) < clock.UtcNow()) {
        ++years;
    }
    return years;
}

}  // namespace Tandwick
