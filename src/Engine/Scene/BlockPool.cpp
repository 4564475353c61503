#include "Engine/Scene/BlockPool.h"

#include <array>
#include <new>

namespace Tandwick::BlockPool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPools = false;
#else
constexpr bool kPools = true;
#endif

/// Sizes are rounded up to this, which is also the alignment of every block.
constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Larger blocks are rare, and go to the general allocator.
constexpr std::size_t kLargest = 4096;
/// New blocks are cut from chunks of this size.
constexpr std::size_t kChunk = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

constinit std::array<FreeBlock*, kLargest / kGrain + 1> s_free{};
constinit std::byte* s_chunkRest = nullptr;
constinit std::size_t s_chunkRoom = 0;

std::size_t SizeClass(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

void* Cut(std::size_t bytes) {
    if (s_chunkRoom < bytes) {
        // What is left of the old chunk is too small for this size and stays unused.
        s_chunkRest = static_cast<std::byte*>(::operator new(kChunk));
        s_chunkRoom = kChunk;
    }
    void* block = s_chunkRest;
    s_chunkRest += bytes;
    s_chunkRoom -= bytes;
    return block;
}

}  // namespace

void* Take(std::size_t size) {
    if (!kPools || size > kLargest) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = SizeClass(size);
    if (FreeBlock* block = s_free[sizeClass]) {
        s_free[sizeClass] = block->next;
        return block;
    }
    return Cut(sizeClass * kGrain);
}

void Give(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    if (!kPools || size > kLargest) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t sizeClass = SizeClass(size);
    s_free[sizeClass] = ::new (block) FreeBlock{s_free[sizeClass]};
}

}  // namespace Tandwick::BlockPool
