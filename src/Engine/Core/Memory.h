#pragma once

#include <cstddef>

namespace Tandwick {

/// How much of the process is in physical memory now; 0 when the system does not say.
std::size_t ResidentBytes();

}  // namespace Tandwick
