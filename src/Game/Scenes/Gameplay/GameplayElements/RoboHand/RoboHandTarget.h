#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"

namespace Tandwick {

class RoboHandSegment;

/// Marks a body that robo hands grab.
class RoboHandTarget final : public ElementTarget<RoboHandTarget> {
public:
    /// The palm that holds it, if any.
    Ref<RoboHandSegment> roboHandSegment;

    /// The same for any body.
    static Ref<RoboHandSegment> FindHolder(const SceneObject& body) {
        const Ref<RoboHandTarget> target = body.Get<RoboHandTarget>();
        return target ? target->roboHandSegment : nullptr;
    }

    COMPONENT(RoboHandTarget, Component, ())
};

}  // namespace Tandwick
