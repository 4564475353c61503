#include "Engine/Core/Memory.h"

#include <unistd.h>

#include <fstream>

namespace Tandwick {

std::size_t ResidentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace Tandwick
