/*
 * Chooses the time service by the timeUrl setting: an empty one gives the embedded clock, so no
 * address is needed to run.
 */
#include "Platform/TimeService/ITimeService.h"

#include "Engine/Core/Runtime.h"
#include "Platform/TimeService/EmbeddedTimeService.h"
#include "Platform/TimeService/HttpTimeService.h"

namespace Tandwick {

std::unique_ptr<ITimeService> ITimeService::Create() {
    if (const std::string& url = Runtime::Settings().timeUrl; !url.empty()) {
        return std::make_unique<HttpTimeService>(url);
    }
    return std::make_unique<EmbeddedTimeService>();
}

}  // namespace Tandwick
