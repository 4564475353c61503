#pragma once

#include <optional>

#include "Engine/Core/Runtime.h"

namespace Tandwick {

/// Runs the engine without a window, on clocks that move a frame at a time, as fast as the machine allows.
class VirtualHost {
public:
    explicit VirtualHost(RuntimeSettings settings = {}, int framesPerSecond = 60);

    float FrameSeconds() const { return m_frameSeconds; }
    VirtualClock& Clocks() { return *m_clock; }

    /// Lets the time pass, and runs a frame unless the game is paused.
    void RunFrame() { RunFrame(m_frameSeconds); }
    void RunFrame(float seconds);

    /// Ends the runtime and starts another with the same settings and clocks.
    void Relaunch() { m_runtime.emplace(m_settings); }

private:
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    RuntimeSettings m_settings;
    float m_frameSeconds;
    std::optional<Runtime> m_runtime;
};

}  // namespace Tandwick
