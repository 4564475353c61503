/*
 * Paces frames against the steady clock and turns window events into the watcher's requests.
 * ShowFrame measures from m_lastFrame, which WaitForKey also resets, while both event loops redraw
 * the picture when the window was uncovered or resized.
 */
#include "Engine/Host/WatchWindow.h"

#include <SDL.h>

#include <thread>

#include "Engine/Graphics/Graphics.h"

namespace Tandwick {
namespace {

using RealClock = std::chrono::steady_clock;

WatchWindow::Request RequestOf(const SDL_Event& event) {
    using enum WatchWindow::Request;
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        return Stop;
    }
    if (event.type != SDL_KEYDOWN || event.key.repeat) {
        return None;
    }
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Stop;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return GoOn;
        default:
            return None;
    }
}

bool NeedsRedrawing(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace

WatchWindow::WatchWindow(const Window::Settings& settings) : m_window(settings) {}

void WatchWindow::ShowFrame(double seconds) {
    Graphics::Render(m_window);
    // Rendering has already used part of this time, so only the rest is slept.
    const RealClock::time_point due =
        m_lastFrame + std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(due);
    // A frame that took longer than its share is not made up for by rushing the next ones.
    const RealClock::time_point now = RealClock::now();
    // With frames of 0.1 s and the last at 0, waking at 0.13 records 0.1, so the next is due at
    // 0.2 and small delays don't add up. Waking at 0.25 records 0.25, and the next is due at 0.35.
    m_lastFrame = now - due < due - m_lastFrame ? due : now;
}

WatchWindow::Request WatchWindow::Poll() {
    Request request = Request::None;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Relies on the order of the enumerators: Stop outranks GoOn, whichever came first.
        request = std::max(request, RequestOf(event));
        if (NeedsRedrawing(event)) {
            Graphics::Render(m_window);
        }
    }
    return request;
}

WatchWindow::Request WatchWindow::WaitForKey() {
    Graphics::Render(m_window);
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (const Request request = RequestOf(event); request != Request::None) {
            // Without this the next frame would already be overdue and shown without its wait.
            m_lastFrame = RealClock::now();
            return request;
        }
        if (NeedsRedrawing(event)) {
            Graphics::Render(m_window);
        }
    }
    // Reached only when SDL fails to wait for events.
    return Request::Stop;
}

}  // namespace Tandwick
