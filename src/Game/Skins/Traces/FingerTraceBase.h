#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// What a swiping finger leaves on the page. It stands at the level's origin, and its child traces mirror it.
class FingerTraceBase : public Component {
public:
    /// The finger's recent positions in level space, oldest first.
    virtual void UpdatePositions(std::span<const Vec2> points);
    void Stop();

protected:
    /// A child is switched off, and a root destroyed.
    virtual void Stop(bool isChild);

private:
    std::vector<Ref<FingerTraceBase>> m_childTraces;

    COMPONENT(FingerTraceBase, Component, (m_childTraces))
};

}  // namespace Tandwick
