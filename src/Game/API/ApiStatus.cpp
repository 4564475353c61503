/*
 * Gives status codes a text and tells passing outages from final failures; a code without a name,
 * such as -42, becomes its number.
 */
#include "Game/API/ApiStatus.h"

#include "Engine/Data/EnumNames.h"

namespace Tandwick {

std::string ToString(ApiStatus status) {
    const std::string_view name = EnumName(status);
    return name.empty() ? std::to_string(static_cast<int>(status)) : std::string(name);
}

bool IsRetryable(ApiStatus status) {
    return status == ApiStatus::Timeout || status == ApiStatus::Network || status == ApiStatus::ServiceUnavailable;
}

}  // namespace Tandwick
