/*
 * Counts the allocations of a piece of work by replacing the global operator new with one that
 * raises a counter of its thread, which is read before and after the work.
 */
#include "Support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#ifdef __SANITIZE_ADDRESS__

std::optional<int> Tandwick::CountAllocations(const std::function<void()>& work) {
    work();
    return std::nullopt;
}

#else

namespace {

thread_local unsigned allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::optional<int> Tandwick::CountAllocations(const std::function<void()>& work) {
    const unsigned before = allocations;
    work();
    // Unsigned subtraction stays right even if the counter wrapped during the work.
    return static_cast<int>(allocations - before);
}

#endif
