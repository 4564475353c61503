/*
 * Remembers which pool each tracked component belongs to, and adds or removes them all as the
 * object is switched on or off.
 */
#include "Modules/ObjectTracker/TrackedObject.h"

#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(TrackedObject);

void TrackedObject::TrackComponent(Component& component, ObjectsPool& pool) {
    AddUnique(m_components, {component, &pool});
    // On an inactive object the component is only remembered; OnEnable adds it later.
    if (IsActiveAndEnabled()) {
        pool.Add(component);
    }
}

void TrackedObject::UntrackComponent(Component& component, ObjectsPool& pool) {
    std::erase(m_components, Membership{component, &pool});
    pool.Remove(component);
}

void TrackedObject::OnEnable() {
    // Memberships whose component is gone are dropped first, so no empty handle enters a pool.
    std::erase_if(m_components, [](const Membership& membership) { return !membership.component; });
    for (const auto& [component, pool] : m_components) {
        pool->Add(component);
    }
}

void TrackedObject::OnDisable() {
    for (const auto& [component, pool] : m_components) {
        pool->Remove(component);
    }
}

}  // namespace Tandwick
