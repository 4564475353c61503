#pragma once

#include <map>
#include <span>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class FingerTraceBase;

/// Gives each swiping finger a trace. Positions are in level space.
class FingerTracesManager final : public Component {
public:
    void StartTrace(int id, Vec2 position);
    void ContinueTrace(int id, std::span<const Vec2> points);
    void FinishTrace(int id);

private:
    /// For a player who has no trace skin. Without it there are no traces at all.
    Template<FingerTraceBase> m_traceTemplate;
    std::map<int, Ref<FingerTraceBase>> m_traces;

    COMPONENT(FingerTracesManager, Component, (m_traceTemplate))
};

}  // namespace Tandwick
