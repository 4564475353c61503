#pragma once

#include <chrono>
#include <string>

#include "Engine/Graphics/Window.h"

namespace Tandwick {

/// Shows the frames of a host on virtual clocks in a desktop window, at the pace of their own time, so that a person
/// can watch them. Its keys and its close button are the watcher's, and never reach the game.
class WatchWindow {
public:
    /// What the watcher asked for since the last look.
    enum class Request { None, GoOn, Stop };

    /// Throws NoGraphicsError.
    explicit WatchWindow(const Window::Settings& settings);

    void SetTitle(const std::string& title) { m_window.SetTitle(title); }
    /// Takes the shape of the screen, shrunk to fit the desktop.
    void FitScreen(Vec2i screenSize) { m_window.Resize(screenSize); }

    /// Draws the screen, once `seconds` of real time have passed since the last frame was shown.
    void ShowFrame(double seconds);
    /// Stop for Escape or closing the window, GoOn for Space or Enter, among the events so far.
    Request Poll();
    /// Keeps the last picture up until the watcher asks to go on or to stop.
    Request WaitForKey();

private:
    Window m_window;
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
};

}  // namespace Tandwick
