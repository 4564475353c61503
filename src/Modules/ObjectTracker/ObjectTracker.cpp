#include "Modules/ObjectTracker/ObjectTracker.h"

#include <memory>
#include <unordered_map>

#include "Engine/Core/Runtime.h"
#include "Modules/ObjectTracker/TrackedObject.h"

namespace Tandwick::ObjectTracker {
namespace {

/// Types by address, which is unique in one executable; hashing their names would cost a step more than its physics.
/// The slots are facts about the program, so they outlive runtimes.
struct Slots {
    std::unordered_map<const std::type_info*, std::size_t> byType;
    std::vector<const std::type_info*> types;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

struct Pools final : System {
    ~Pools() override {
        for (ObjectsPool** cache : caches) {
            *cache = nullptr;
        }
    }

    /// By slot; null where the type has no pool in this runtime.
    std::vector<std::unique_ptr<ObjectsPool>> bySlot;
    std::vector<const std::type_info*> knownTypes;
    /// Where PoolOf keeps a pool of these for each type.
    std::vector<ObjectsPool**> caches;
};

}  // namespace

std::size_t SlotOf(const std::type_info& type) {
    Slots& slots = TheSlots();
    const auto [entry, isNew] = slots.byType.try_emplace(&type, slots.types.size());
    if (isNew) {
        slots.types.push_back(&type);
    }
    return entry->second;
}

ObjectsPool& PoolAt(std::size_t slot) {
    Pools& pools = Runtime::Get<Pools>();
    if (slot < pools.bySlot.size() && pools.bySlot[slot]) [[likely]] {
        return *pools.bySlot[slot];
    }
    if (slot >= pools.bySlot.size()) {
        pools.bySlot.resize(slot + 1);
    }
    pools.knownTypes.push_back(TheSlots().types.at(slot));
    pools.bySlot[slot] = std::make_unique<ObjectsPool>();
    return *pools.bySlot[slot];
}

ObjectsPool& Detail::CachePool(const std::type_info& type, ObjectsPool*& cache) {
    ObjectsPool& pool = PoolAt(SlotOf(type));
    Runtime::Get<Pools>().caches.push_back(&cache);
    cache = &pool;
    return pool;
}

ObjectsPool* FindPoolAt(std::size_t slot) {
    const Pools& pools = Runtime::Get<Pools>();
    return slot < pools.bySlot.size() ? pools.bySlot[slot].get() : nullptr;
}

ObjectsPool& EmptyPool() {
    static ObjectsPool empty;
    return empty;
}

std::vector<const std::type_info*> GetKnownTypes() {
    return Runtime::Get<Pools>().knownTypes;
}

void Track(Component& component, ObjectsPool& pool) {
    component.Object().GetOrAdd<TrackedObject>().TrackComponent(component, pool);
}

void Untrack(Component& component, ObjectsPool& pool) {
    if (const Ref<TrackedObject> tracked = component.Object().Get<TrackedObject>()) {
        tracked->UntrackComponent(component, pool);
    }
}

void SortExistingObjectsByHierarchy() {
    for (const auto& pool : Runtime::Get<Pools>().bySlot) {
        if (pool) {
            pool->SortExistingObjectsByHierarchy();
        }
    }
}

void Clear() {
    for (const auto& pool : Runtime::Get<Pools>().bySlot) {
        if (pool) {
            pool->Clear();
        }
    }
}

}  // namespace Tandwick::ObjectTracker
