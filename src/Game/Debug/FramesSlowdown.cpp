#include "Game/Debug/FramesSlowdown.h"

namespace Tandwick {

void FramesSlowdown::OnPhase(FramePhase phase) {
    for (int i = 0; phase == FramePhase::LateUpdate && i < frames; ++i) {
        m_randomStuff = m_random.Range(0.0f, 1.0f - m_randomStuff);
    }
}

}  // namespace Tandwick
