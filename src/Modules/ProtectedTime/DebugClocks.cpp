/*
 * Stores a set time twice, as a fixed reading for the stopped clock and as an offset from the
 * device's clock for the running one.
 */
#include "Modules/ProtectedTime/DebugClocks.h"

namespace Tandwick {

void TimeTravelerTime::SetCurrentTime(DateTime utc) {
    m_stopTime = utc;
    m_diff = utc - DateTime::UtcNow();
}

void TimeTravelerTime::Toggle() {
    // Must come before the flip: UtcNow still reads by the old state, so the time carries over
    // without a jump.
    SetCurrentTime(UtcNow());
    m_isRunning = !m_isRunning;
}

}  // namespace Tandwick
