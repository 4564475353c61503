#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

/// The base of the companion by which a body opts in to one kind of element: `class PumpTarget : public
/// ElementTarget<PumpTarget>`. It tracks itself under that type and knows the body's point.
template <class Target>
class ElementTarget : public Component {
public:
    MaterialPoint& point() const { return m_body->Point(); }

protected:
    void OnCreate() override {
        m_body = Object().template Get<MaterialPointAttached>();
        ObjectTracker::Track(static_cast<Target&>(*this));
    }

    Ref<MaterialPointAttached> m_body;
};

}  // namespace Tandwick
