#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "Modules/ObjectTracker/ObjectsPool.h"

/// Finds the live components of a type. A component calls Track once, when it is created. From then on it is in its
/// type's pool while its scene object is active, and joins at the end whenever the object is activated again.
/// Queries over several types are in ComplexRequest.h.
namespace Tandwick::ObjectTracker {

/// A small number for each tracked type, the same for the whole process.
std::size_t SlotOf(const std::type_info& type);
/// The pool in that slot, made on first use.
ObjectsPool& PoolAt(std::size_t slot);

/// Made on first use.
inline ObjectsPool& PoolOf(const std::type_info& type) {
    return PoolAt(SlotOf(type));
}

namespace Detail {

/// The pool of `T` in the current runtime, or null until PoolOf<T> first asks for it there. The runtime's pools empty
/// every such cache as they die, so a cached pool is always one that lives.
template <class T>
inline constinit ObjectsPool* cachedPoolOf = nullptr;

/// Makes the pool of a type if need be, and caches it until the pools die.
ObjectsPool& CachePool(const std::type_info& type, ObjectsPool*& cache);

}  // namespace Detail

/// The same, found in one load once a runtime has asked for it: walks ask for their pools many times a step.
template <class T>
ObjectsPool& PoolOf() {
    if (ObjectsPool* pool = Detail::cachedPoolOf<T>) [[likely]] {
        return *pool;
    }
    return Detail::CachePool(typeid(T), Detail::cachedPoolOf<T>);
}

/// The pool of a type that has one, or null: no component of it was ever tracked. Makes nothing.
ObjectsPool* FindPoolAt(std::size_t slot);

template <class T>
ObjectsPool* FindPoolOf() {
    if (ObjectsPool* pool = Detail::cachedPoolOf<T>) {
        return pool;
    }
    static const std::size_t slot = SlotOf(typeid(T));
    return FindPoolAt(slot);
}

/// The pool that stands for every type without one. It stays empty.
ObjectsPool& EmptyPool();

/// The types that have a pool, in the order they got it.
std::vector<const std::type_info*> GetKnownTypes();

void Track(Component& component, ObjectsPool& pool);
void Untrack(Component& component, ObjectsPool& pool);

inline void Track(Component& component, const std::type_info& type) {
    Track(component, PoolOf(type));
}

inline void Untrack(Component& component, const std::type_info& type) {
    Untrack(component, PoolOf(type));
}

/// Tracks a component under `T`, which is its own type unless a base is named.
template <std::derived_from<Component> T>
void Track(T& component) {
    Track(component, PoolOf<T>());
}

template <std::derived_from<Component> T>
void Untrack(T& component) {
    Untrack(component, PoolOf<T>());
}

/// For a range-for loop over `T&`. Skips components that are switched off, and allocates nothing.
template <class T>
TrackedRange<T> Get() {
    return TrackedRange<T>(PoolOf<T>());
}

/// The first component that a walk would visit, or an empty handle.
template <class T>
Ref<T> GetAny() {
    for (T& component : Get<T>()) {
        return component;
    }
    return nullptr;
}

/// Unlike a walk, this counts components that are switched off.
template <class T>
int Count() {
    return static_cast<int>(PoolOf<T>().objects().size());
}

template <class T>
bool Exists() {
    return Count<T>() > 0;
}

/// Puts every pool in the order of the scene hierarchy, which makes a level run the same however it was loaded.
void SortExistingObjectsByHierarchy();
/// Empties every pool.
void Clear();

}  // namespace Tandwick::ObjectTracker
