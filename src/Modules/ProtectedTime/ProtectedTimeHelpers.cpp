/*
 * Swaps in a clock and then announces it; the swap runs as the event's argument is built, so
 * listeners find the new clock already registered.
 */
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/DebugClocks.h"

namespace Tandwick::ProtectedTimeHelpers {

void Disable() {
    EventBus::Post(OnProtectedTimeChanged{SetNewProtectedTime<NotProtectedTime>()});
}

void Unprotected() {
    EventBus::Post(OnProtectedTimeChanged{SetNewProtectedTime<UnprotectedTime>()});
}

}  // namespace Tandwick::ProtectedTimeHelpers
