#pragma once

#include <cstddef>

namespace Tandwick {

/// How much of the process is in physical memory now; 0 when the system does not say.
std::size_t ResidentBytes();
/// The most that was ever in physical memory at once; 0 when the system does not say.
std::size_t PeakResidentBytes();

/// Gives the system back the pages of freed memory, wherever they lie, and not only at the end of the heap as the
/// allocator does by itself. For after large frees, as it takes a few milliseconds.
void ReturnFreedMemory();

}  // namespace Tandwick
