#include "Modules/ObjectTracker/ObjectTracker.h"

#include <memory>
#include <optional>
#include <ranges>
#include <unordered_map>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneManager.h"
#include "Modules/ObjectTracker/PoolChanges.h"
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
        ++Detail::poolChanges;
    }

    /// By slot; null where the type has no pool in this runtime.
    std::vector<std::unique_ptr<ObjectsPool>> bySlot;
    std::vector<const std::type_info*> knownTypes;
    /// Where PoolOf keeps a pool of these for each type.
    std::vector<ObjectsPool**> caches;
};

/// Ranks by the slots of engine objects, kept from one numbering to the next so that a numbering need not clear a
/// place for every slot there is: a rank counts only in the numbering whose stamp it bears.
struct Ranks {
    struct Rank {
        std::uint32_t stamp = 0;
        int rank = 0;
    };

    std::vector<Rank> bySlot;
    std::uint32_t lastStamp = 0;
};

Ranks& TheRanks() {
    static Ranks ranks;
    return ranks;
}

/// Every object of the persistent and the open scenes numbered in hierarchy order, by its slot among engine objects:
/// one walk of the scenes, where each entry's key would walk from it to its root.
class HierarchyOrder {
public:
    static constexpr int kDead = -1;
    static constexpr int kUnknown = -2;

    HierarchyOrder() : m_ranks(TheRanks().bySlot), m_stamp(++TheRanks().lastStamp) {
        SceneManager& scenes = SceneManager::Get();
        // The persistent scene stands outside the open scenes, and so before them.
        Number(scenes.PersistentScene());
        for (const auto& scene : scenes.OpenScenes()) {
            Number(*scene);
        }
    }

    /// Where a pool's entry stands; kDead for one that is destroyed or gone, which comes first; kUnknown for one that
    /// lies outside those scenes.
    int RankOf(const Ref<Component>& entry) const {
        const Component* component = entry.Get();
        if (!component) {
            return kDead;
        }
        const std::uint32_t slot = component->Object().Id().slot;
        return slot < m_ranks.size() && m_ranks[slot].stamp == m_stamp ? m_ranks[slot].rank : kUnknown;
    }

    /// Whether the pool already stands as the sort would leave it.
    bool IsInOrder(const ObjectsPool& pool) const {
        int last = kDead;
        for (const Ref<Component>& entry : pool.objects()) {
            const int rank = RankOf(entry);
            if (rank == kUnknown || rank < last) {
                return false;
            }
            last = rank;
        }
        return true;
    }

private:
    void Number(const Scene& scene) {
        for (const auto& root : scene.Roots()) {
            Number(*root);
        }
    }

    void Number(const SceneObject& object) {
        const std::uint32_t slot = object.Id().slot;
        if (slot >= m_ranks.size()) {
            m_ranks.resize(slot + 1);
        }
        m_ranks[slot] = {m_stamp, m_next++};
        for (const auto& child : object.OwnedChildren()) {
            Number(*child);
        }
    }

    std::vector<Ranks::Rank>& m_ranks;
    const std::uint32_t m_stamp;
    int m_next = 0;
};

/// The object's TrackedObject, added if it has none. It never has more than one that is not destroyed, so the search
/// may run from the last component, where the object's first Track put it: its other tracked components find it at
/// once.
TrackedObject& TrackerOf(SceneObject& object) {
    for (const auto& component : object.OwnedComponents() | std::views::reverse) {
        auto* tracker = ComponentCast<TrackedObject>(*component);
        if (tracker && !tracker->IsDestroyed()) {
            return *tracker;
        }
    }
    return object.Add<TrackedObject>();
}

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
    ++Detail::poolChanges;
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
    TrackerOf(component.Object()).TrackComponent(component, pool);
}

void Untrack(Component& component, ObjectsPool& pool) {
    if (const Ref<TrackedObject> tracked = component.Object().Get<TrackedObject>()) {
        tracked->UntrackComponent(component, pool);
    }
}

void SortExistingObjectsByHierarchy() {
    // A tree placed at once leaves most pools in order, which the scenes' numbering tells in one pass over each.
    std::optional<HierarchyOrder> order;
    for (const auto& pool : Runtime::Get<Pools>().bySlot) {
        if (!pool || pool->objects().size() < 2) {
            continue;
        }
        if (!order) {
            order.emplace();
        }
        if (!order->IsInOrder(*pool)) {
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
