/*
 * Builds and throws the error for a misused handle, telling an empty one from a dead one.
 */
#include "Engine/Core/Ref.h"

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"

namespace Tandwick {

void DeadReferenceError::Throw(const std::type_info& refType, bool wasEmpty) {
    throw DeadReferenceError(fmt::format("Used {} {}", wasEmpty ? "an empty" : "a dead", TypeName(refType)));
}

}  // namespace Tandwick
