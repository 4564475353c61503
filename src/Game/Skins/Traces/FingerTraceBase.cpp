/*
 * Passes the finger's points on to the child traces, and on stopping switches those children off
 * before it destroys its own object.
 */
#include "Game/Skins/Traces/FingerTraceBase.h"

namespace Tandwick {

void FingerTraceBase::UpdatePositions(std::span<const Vec2> points) {
    for (const Ref<FingerTraceBase>& child : m_childTraces) {
        child->UpdatePositions(points);
    }
}

void FingerTraceBase::Stop() {
    for (const Ref<FingerTraceBase>& child : m_childTraces) {
        child->Stop(true);
    }
    Stop(false);
}

void FingerTraceBase::Stop(bool isChild) {
    if (isChild) {
        Object().SetActive(false);
    } else {
        Object().Destroy();
    }
}

}  // namespace Tandwick
