/*
 * Steps a runtime by hand: the virtual clock moves first, then comes a frame or, in a pause, the
 * paused tick.
 */
#include "Engine/Host/VirtualHost.h"

#include "Engine/Core/Application.h"

namespace Tandwick {

VirtualHost::VirtualHost(RuntimeSettings settings, int framesPerSecond)
    : m_settings(std::move(settings)), m_frameSeconds(1.0f / framesPerSecond) {
    // Must precede Relaunch, so that the runtime reads the clock RunFrame advances.
    m_settings.clock = m_clock;
    Relaunch();
}

void VirtualHost::RunFrame(float seconds) {
    m_clock->Advance(seconds);
    if (Application::IsPaused()) {
        Application::OnPausedTick().Emit();
    } else {
        m_runtime->Frame(seconds);
    }
}

}  // namespace Tandwick
