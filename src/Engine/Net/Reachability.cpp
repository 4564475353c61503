/*
 * Judges by the machine's own interfaces, without contacting a server: one that is running and is
 * not loopback is enough, and a failed query also counts as reachable.
 */
#include "Engine/Net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "Engine/Core/Runtime.h"

namespace Tandwick {

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (!Runtime::Settings().isInteractive || getifaddrs(&first) != 0) {
        return true;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) {
            return true;
        }
    }
    return false;
}

}  // namespace Tandwick
