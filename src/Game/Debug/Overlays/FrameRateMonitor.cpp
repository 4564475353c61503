/*
 * Gathers frames for at least half a second of unscaled time, shows the figures, then starts a new
 * sample.
 */
#include "Game/Debug/Overlays/FrameRateMonitor.h"

#include "Engine/Core/Memory.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(FrameRateMonitor);

void FrameRateMonitor::OnUpdate() {
    constexpr float kSampleSeconds = 0.5f;
    ++m_frames;
    m_seconds += Time::UnscaledDelta();
    m_slowest = std::max(m_slowest, Time::UnscaledDelta());
    if (m_seconds < kSampleSeconds) {
        return;
    }
    // 30 frames in 0.5 s show as 60 fps. The shift by 20 turns bytes into whole units of
    // 1,048,576.
    m_figures->text = fmt::format("{:.0f} fps, slowest {:.1f} ms\n{} draw calls, {} MB", m_frames / m_seconds,
                                  m_slowest * 1000.0f, Graphics::LastFrame().drawCalls, ResidentBytes() >> 20);
    m_frames = 0;
    m_seconds = m_slowest = 0.0f;
}

}  // namespace Tandwick
