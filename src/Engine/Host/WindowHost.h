#pragma once

#include <optional>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Host/TerminationSignals.h"

union SDL_Event;

namespace Tandwick {

/// Runs the engine in a desktop window, on the real clocks.
class WindowHost {
public:
    /// Throws when there is no window to be had.
    WindowHost(RuntimeSettings settings, const Window::Settings& window);

    /// Runs frames until the window closes, the game quits or the process is told to end. The game is paused first.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void WaitWhilePaused();
    void RunFrame();
    void KeepToFrameRate() const;
    Vec2 ToScreen(Vec2 windowPoint) const;

    // Before the window, whose start would otherwise let SDL take the signals.
    TerminationSignals m_signals;
    Window m_window;
    Runtime m_runtime;
    std::optional<double> m_frameStart;
};

}  // namespace Tandwick
