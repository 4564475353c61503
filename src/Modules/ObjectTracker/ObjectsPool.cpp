/*
 * Applies additions and removals to a pool's list at once, or queues them while a walk holds the
 * pool locked and replays them when the last lock goes. Add and Remove also raise poolChanges when
 * the list gains its first entry or loses its last.
 */
#include "Modules/ObjectTracker/ObjectsPool.h"

#include "Modules/ObjectTracker/PoolChanges.h"
#include "Modules/Utility/HierarchicalSorting.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

void ObjectsPool::Add(Ref<Component> someObject) {
    if (!TryAddDelayedOperation(true, someObject) && AddUnique(m_objects, someObject) && m_objects.size() == 1) {
        ++ObjectTracker::Detail::poolChanges;
    }
}

void ObjectsPool::Remove(Ref<Component> someObject) {
    if (TryAddDelayedOperation(false, someObject)) {
        return;
    }
    // Add keeps each entry once, so the search ends where it is found: at the front, as a torn down tree leaves.
    if (const auto entry = std::ranges::find(m_objects, someObject); entry != m_objects.end()) {
        m_objects.erase(entry);
        if (m_objects.empty()) {
            ++ObjectTracker::Detail::poolChanges;
        }
    }
}

void ObjectsPool::Clear() {
    // An addition still queued would otherwise bring its component back after the clearing.
    m_delayedOperations.clear();
    // Remove erases from m_objects, so the loop needs a copy. Under a lock the removals are
    // queued, and the pool empties once the last walk ends.
    for (const Ref<Component>& someObject : std::vector(m_objects)) {
        Remove(someObject);
    }
}

void ObjectsPool::SortExistingObjectsByHierarchy() {
    HierarchicalSorting::SortByHierarchyInPlace(m_objects);
}

Component* ObjectsPool::FindOn(const SceneObject& object) const {
    for (const Ref<Component>& entry : m_objects) {
        if (entry && &entry->Object() == &object) {
            return entry.Get();
        }
    }
    return nullptr;
}

bool ObjectsPool::TryAddDelayedOperation(bool isAddition, Ref<Component> someObject) {
    if (isLocked()) {
        m_delayedOperations.push_back({isAddition, someObject});
    }
    return isLocked();
}

void ObjectsPool::ApplyDelayedOperations() {
    // Unlock calls this with the count at zero, so Add and Remove act directly and never grow the
    // list being read. Order matters: a removal followed by an addition leaves the component at
    // the end.
    for (const DelayedOperation& operation : m_delayedOperations) {
        if (operation.isAddition) {
            Add(operation.someObject);
        } else {
            Remove(operation.someObject);
        }
    }
    m_delayedOperations.clear();
}

}  // namespace Tandwick
