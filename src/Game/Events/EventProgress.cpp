#include "Game/Events/EventProgress.h"

#include "Game/Orvane/OrvaneController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::EventProgress {

LiveEventData& Get() {
    return Services::Get<OrvaneController>().GetProgress().eventData;
}

DateTime Now() {
    return Services::Get<ProtectedTime>().UtcNow();
}

bool IsClockTrusted() {
    return Services::Get<ProtectedTime>().isProtected();
}

}  // namespace Tandwick::EventProgress
