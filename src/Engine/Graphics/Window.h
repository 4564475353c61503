#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/Math.h"

struct SDL_Window;

namespace Tandwick {

class Device;

/// There is no display, or no OpenGL ES 3. The message is one line, fit to show to the player.
class NoGraphicsError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// An SDL window with a current OpenGL ES 3 context. Its events are the host's to read. One exists at a time.
class Window {
public:
    struct Settings {
        std::string title;
        /// Shrunk, keeping its shape, when the desktop is smaller.
        int width = 540;
        int height = 1170;
        /// Needs no display and shows nothing.
        bool offscreen = false;
    };

    /// Throws NoGraphicsError.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The open window. When there is none, this opens one off screen for the rest of the process.
    static Window& Current();

    Device& GetDevice() { return *m_device; }

    /// In the units of SDL's mouse positions.
    Vec2 Size() const;
    /// Larger than Size() on a dense display.
    Vec2 PixelSize() const;

    void SetTitle(const std::string& title);
    /// Takes this shape, shrunk to fit the desktop and centred on it as a new window is.
    void Resize(Vec2i size);

    /// Returns whether the driver agreed.
    bool SetVerticalSync(bool enabled);
    void Present();

private:
    void Close();
    [[noreturn]] void Fail(std::string_view what);

    static inline Window* s_current = nullptr;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_hasVideo = false;
    std::unique_ptr<Device> m_device;
};

}  // namespace Tandwick
