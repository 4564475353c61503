/*
 * Asks the Linux proc files how much physical memory the process uses, and the C library to
 * release what it holds free.
 */
#include "Engine/Core/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace Tandwick {

std::size_t ResidentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The first two numbers in statm are the total and the resident size, both in pages. If the
    // file cannot be read, residentPages stays 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::size_t PeakResidentBytes() {
    constexpr std::size_t kKilobyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * kKilobyte;
        }
    }
    return 0;
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace Tandwick
