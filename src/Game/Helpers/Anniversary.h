#pragma once

namespace Tandwick {

class ProtectedTime;

/// The game celebrates its birthday all through August, if the clock can be trusted.
bool IsAnniversaryActiveNow(const ProtectedTime& clock);
/// How many anniversaries of the calendar's first day have passed.
int GetAnniversaryYearsCount(const ProtectedTime& clock);

}  // namespace Tandwick
