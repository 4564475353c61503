#pragma once

#include <cstddef>

namespace Tandwick {

/// The memory of scene objects and components, which come and go by the hundred thousand as levels open and close.
/// A freed block is kept for the next of its size, so that a tree's teardown and the next copy trade blocks without
/// the general allocator's sorting of its bins; the blocks are never given back. Main thread only, as the objects are.
/// A sanitized build takes each block from the general allocator, so that its checks see every use.
namespace BlockPool {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

}  // namespace BlockPool

/// Gives a container of a scene object its room from the BlockPool.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Give(block, count * sizeof(T)); }

    friend bool operator==(const BlockAllocator& /*a*/, const BlockAllocator& /*b*/) { return true; }
};

}  // namespace Tandwick
