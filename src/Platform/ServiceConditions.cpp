#include "Platform/ServiceConditions.h"

#include "Engine/Tasks/Wait.h"

namespace Tandwick {

void ServiceConditions::Fail(PlatformService service, int code, std::optional<int> calls) {
    m_failures[service] = {code, calls};
}

void ServiceConditions::Restore(PlatformService service) {
    m_delays.erase(service);
    m_failures.erase(service);
}

std::optional<int> ServiceConditions::TakeFailure(PlatformService service) {
    const auto found = m_failures.find(service);
    if (found == m_failures.end() || found->second.callsLeft == 0) {
        return std::nullopt;
    }
    if (std::optional<int>& callsLeft = found->second.callsLeft) {
        --*callsLeft;
    }
    return found->second.code;
}

Task<> ServiceConditions::Travel(PlatformService service) {
    co_await RealSeconds(m_delays[service]);
}

}  // namespace Tandwick
