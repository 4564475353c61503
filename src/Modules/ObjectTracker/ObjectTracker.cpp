#include "Modules/ObjectTracker/ObjectTracker.h"

#include <unordered_map>

#include "Engine/Core/Runtime.h"
#include "Modules/ObjectTracker/TrackedObject.h"

namespace Tandwick::ObjectTracker {
namespace {

struct Pools final : System {
    /// By address, which is unique in one executable: hashing the names would cost a step more than its physics.
    std::unordered_map<const std::type_info*, ObjectsPool> byType;
    std::vector<const std::type_info*> knownTypes;
};

}  // namespace

ObjectsPool& PoolOf(const std::type_info& type) {
    Pools& pools = Runtime::Get<Pools>();
    const auto [entry, isNew] = pools.byType.try_emplace(&type);
    if (isNew) {
        pools.knownTypes.push_back(&type);
    }
    return entry->second;
}

std::vector<const std::type_info*> GetKnownTypes() {
    return Runtime::Get<Pools>().knownTypes;
}

void Track(Component& component, const std::type_info& type) {
    component.Object().GetOrAdd<TrackedObject>().TrackComponent(component, PoolOf(type));
}

void Untrack(Component& component, const std::type_info& type) {
    if (const Ref<TrackedObject> tracked = component.Object().Get<TrackedObject>()) {
        tracked->UntrackComponent(component, PoolOf(type));
    }
}

void SortExistingObjectsByHierarchy() {
    for (auto& [type, pool] : Runtime::Get<Pools>().byType) {
        pool.SortExistingObjectsByHierarchy();
    }
}

void Clear() {
    for (auto& [type, pool] : Runtime::Get<Pools>().byType) {
        pool.Clear();
    }
}

}  // namespace Tandwick::ObjectTracker
