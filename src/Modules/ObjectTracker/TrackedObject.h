#pragma once

#include <vector>

#include "Modules/ObjectTracker/ObjectsPool.h"

namespace Tandwick {

/// Keeps the tracked components of its object in their pools while the object is active. ObjectTracker::Track adds it.
class TrackedObject final : public Component {
public:
    void TrackComponent(Component& component, ObjectsPool& pool);
    void UntrackComponent(Component& component, ObjectsPool& pool);

private:
    struct Membership {
        Ref<Component> component;
        ObjectsPool* pool;

        bool operator==(const Membership&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Membership> m_components;

    COMPONENT(TrackedObject, Component, ())
};

}  // namespace Tandwick
