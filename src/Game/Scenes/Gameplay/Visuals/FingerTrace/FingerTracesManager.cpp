/*
 * Keeps one trace per finger id, from the first touch through its moves to the lift. Starting
 * picks the equipped skin or the default template, and finishing hands the trace over to its own
 * Stop.
 */
#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTracesManager.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTrace.h"
#include "Game/Skins/Traces/ITracesService.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

const TraceInfo* FindEquippedSkin() {
    // Without a traces service there is no skin, and StartTrace falls back to its template.
    const auto* traces = Services::TryGet<ITracesService>();
    return traces ? Services::Get<TraceSkinsConfig>().GetById(traces->GetCurrentTraceId()) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(FingerTracesManager);

void FingerTracesManager::StartTrace(int id, Vec2 position) {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!m_traceTemplate || !level) {
        return;
    }
    // A finger whose lift was never seen would otherwise leave its old trace drawn for the rest of the try.
    FinishTrace(id);
    const TraceInfo* skin = FindEquippedSkin();
    m_traces[id] = (skin ? skin->skinTemplate : m_traceTemplate).Instantiate(level->Object());
    // Gives the new trace its first point at once, as a span of one.
    ContinueTrace(id, {&position, 1});
}

void FingerTracesManager::ContinueTrace(int id, std::span<const Vec2> points) {
    // An unknown id is ignored, as is an entry whose trace no longer exists.
    if (const auto trace = m_traces.find(id); trace != m_traces.end() && trace->second) {
        trace->second->UpdatePositions(points);
    }
}

void FingerTracesManager::FinishTrace(int id) {
    // The entry leaves the map before the trace stops, so later points can't reach a trace that is
    // dying down.
    if (const auto trace = m_traces.extract(id); trace && trace.mapped()) {
        trace.mapped()->Stop();
    }
}

}  // namespace Tandwick
