#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTracesManager.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTrace.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(FingerTracesManager);

void FingerTracesManager::StartTrace(int id, Vec2 position) {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!m_traceTemplate || !level) {
        return;
    }
    FinishTrace(id);
    m_traces[id] = m_traceTemplate.Instantiate(level->Object());
    ContinueTrace(id, {&position, 1});
}

void FingerTracesManager::ContinueTrace(int id, std::span<const Vec2> points) {
    if (const auto trace = m_traces.find(id); trace != m_traces.end() && trace->second) {
        trace->second->UpdatePositions(points);
    }
}

void FingerTracesManager::FinishTrace(int id) {
    if (const auto trace = m_traces.extract(id); trace && trace.mapped()) {
        trace.mapped()->Stop();
    }
}

}  // namespace Tandwick
