/*
 * Looks up the ProtectedTime service on each call and passes on its UTC time or its protected
 * state.
 */
#include "Game/Events/EventProgress.h"

#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::EventProgress {

DateTime Now() {
    return Services::Get<ProtectedTime>().UtcNow();
}

bool IsClockTrusted() {
    return Services::Get<ProtectedTime>().isProtected();
}

}  // namespace Tandwick::EventProgress
