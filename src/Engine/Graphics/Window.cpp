#include "Engine/Graphics/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Graphics/Device/Device.h"

namespace Tandwick {
namespace {

/// The share of the desktop a new window may take, leaving room for its frame.
constexpr float kDesktopShare = 0.94f;

Vec2i FitToDesktop(Vec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / size;
    return glm::round(size * std::min({1.0f, room.x, room.y}));
}

}  // namespace

Window::Window(const Settings& settings) {
    if (settings.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    m_hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_hasVideo) {
        Fail("Cannot reach a display");
    }
    // Without a display SDL falls back to this driver, and the game would run where nobody can see it.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("Cannot reach a display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // For masks, so that the screen can be drawn straight into the window.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Vec2 wanted(settings.width, settings.height);
    const Vec2i size = settings.offscreen ? Vec2i(wanted) : FitToDesktop(wanted);
    m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Fail("Cannot open a window with OpenGL ES 3");
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        Fail("Cannot create an OpenGL ES 3 context");
    }
    m_device = std::make_unique<Device>();
    s_current = this;
}

Window::~Window() {
    s_current = nullptr;
    m_device.reset();
    Close();
}

Window& Window::Current() {
    // Never closed: by the time static objects die, the graphics driver may have shut itself down.
    return s_current ? *s_current : *new Window({.width = 1, .height = 1, .offscreen = true});
}

Vec2 Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

Vec2 Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_window, title.c_str());
}

void Window::Resize(Vec2i size) {
    const Vec2i fitted = FitToDesktop(size);
    SDL_SetWindowSize(m_window, fitted.x, fitted.y);
    // Where it stood, a larger window could reach past the desktop's edge.
    SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool Window::SetVerticalSync(bool enabled) {
    return SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

void Window::Close() {
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    if (m_hasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::Fail(std::string_view what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw NoGraphicsError(message);
}

}  // namespace Tandwick
