/*
 * Drives the engine from SDL's event queue. Run empties the queue, passing each event to Input,
 * Application or the gyroscope, and then either runs a frame or waits out a pause. A frame
 * measures the time since the previous one, follows the window's size, updates the runtime, draws,
 * and sleeps off what is left of its share. Mouse and finger positions go through ToScreen, so the
 * game gets pixels with y pointing up.
 */
#include "Engine/Host/WindowHost.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <thread>

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Launch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Input/Gyroscope.h"
#include "Engine/Input/Input.h"

namespace Tandwick {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kPausedTickMilliseconds = 1000;

void HandleKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> kKeys{
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_l, Key::L},
        {SDLK_LSHIFT, Key::LeftShift},
    };
    const auto key = kKeys.find(event.keysym.sym);
    // Holding Escape counts as one press, while the other keys pass their repeats on as further
    // presses. Keys outside the table are dropped.
    if (key == kKeys.end() || (event.repeat && key->second == Key::Escape)) {
        return;
    }
    event.type == SDL_KEYDOWN ? Input::PushKeyDown(key->second) : Input::PushKeyUp(key->second);
}

/// From now on, the first gyroscope of the device sends events.
void OpenGyroscope() {
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        // A gyroscope that will not open is passed over for the next one.
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO && SDL_SensorOpen(index)) {
            return;
        }
    }
}

void HandleGyroscope(const SDL_SensorEvent& event) {
    // While it is not enabled, readings are dropped and the last rate stays as it was.
    if (Gyroscope& gyroscope = Gyroscope::Get(); gyroscope.enabled) {
        gyroscope.rotationRate = Vec3(event.data[0], event.data[1], event.data[2]);
    }
}

// Replaces the caller's clock and seed. Seeding from the wall clock gives each launch its own
// random sequence.
RuntimeSettings OnRealClocks(RuntimeSettings settings) {
    settings.clock = std::make_shared<SystemClock>();
    settings.randomSeed = settings.clock->Wall().time_since_epoch().count();
    settings.isInteractive = true;
    return settings;
}

}  // namespace

// The window is declared before the runtime, so it is made first and destroyed last: the graphics
// context exists for the whole life of the runtime.
WindowHost::WindowHost(RuntimeSettings settings, const Window::Settings& window)
    : m_window(window), m_runtime(OnRealClocks(std::move(settings))) {
    // Fingers arrive as fingers, and the mouse as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Screen::SetSize(m_window.PixelSize());
    AudioOutput::Open();
    OpenGyroscope();
}

void WindowHost::Run() {
    // Quitting and signals are looked at between frames, so a frame that has begun is finished
    // first.
    while (!Application::IsQuitRequested() && !TerminationSignals::Received()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        Application::IsPaused() ? WaitWhilePaused() : RunFrame();
    }
    if (const int signal = TerminationSignals::Received()) {
        Log::Info("Ending on SIG{}, once the game is saved", sigabbrev_np(signal));
    }
    Application::SetPaused(true);
}

void WindowHost::WaitWhilePaused() {
    // Forgets the last frame's start, so that the pause is not counted as one long frame on
    // return.
    m_frameStart.reset();
    // With no event to fill, SDL leaves the one that woke it in the queue for Run to handle. An
    // event ends the wait early, so ticks can come more often than once a second.
    SDL_WaitEventTimeout(nullptr, kPausedTickMilliseconds);
    LogExceptions("the paused tick", [] { Application::OnPausedTick().Emit(); });
}

void WindowHost::RunFrame() {
    const double now = Time::RealtimeSinceStartup();
    // The first frame, and the first after a pause, has no predecessor and counts as a sixtieth of
    // a second.
    const double seconds = now - m_frameStart.value_or(now - 1.0 / 60.0);
    m_frameStart = now;

    // Compared at each frame, so no resize event needs handling.
    if (m_window.PixelSize() != Screen::Size()) {
        Screen::SetSize(m_window.PixelSize());
    }
    m_runtime.Frame(static_cast<float>(seconds));
    LogExceptions("drawing", [this] { Graphics::Render(m_window); });
    Launch::Reached("First frame shown");
    KeepToFrameRate();
}

void WindowHost::KeepToFrameRate() const {
    // A little under the frame's length, so that a display of the same rate sets the pace and none is skipped.
    constexpr double kShare = 0.98;
    // A rate of zero or less means no limit here. At 60, the share is 0.98 / 60 s, about 16.3 ms:
    // after 10 ms of work it sleeps 6.3 ms. A frame over its share gives a negative time, and the
    // sleep returns at once.
    if (const int rate = Application::TargetFrameRate(); rate > 0) {
        const double spent = Time::RealtimeSinceStartup() - *m_frameStart;
        std::this_thread::sleep_for(std::chrono::duration<double>(kShare / rate - spent));
    }
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_APP_LOWMEMORY:
            return Application::OnLowMemory().Emit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_SENSORUPDATE:
            return HandleGyroscope(event.sensor);
        case SDL_TEXTINPUT:
            return Input::PushText(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
        default:
            // Takes all other event types as well; HandleMouse ignores those it does not know.
            return HandleMouse(event);
    }
}

void WindowHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Input is cancelled but the game is not paused, since the window may still be in
            // view.
            return Input::PushCancel();
    }
}

void WindowHost::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 point(event.motion.x, event.motion.y);
        Input::PushPointerMove(kMouseFinger, ToScreen(point));
        if (event.motion.state & SDL_BUTTON_RMASK) {
            // The earlier point is rebuilt from the relative motion and both are converted, which
            // gives the step in pixels with y up. Where a window unit is two pixels, dragging 10
            // units down gives -20.
            const Vec2 previous = point - Vec2(event.motion.xrel, event.motion.yrel);
            Input::PushScrollDrag(ToScreen(point), ToScreen(point) - ToScreen(previous));
        }
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::PushWheel(ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)),
                         {event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        Input::PushPointerDown(kMouseFinger, ToScreen(Vec2(event.button.x, event.button.y)));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        Input::PushPointerUp(kMouseFinger, ToScreen(Vec2(event.button.x, event.button.y)));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_RIGHT) {
        Input::PushScrollDragEnd();
    }
}

void WindowHost::HandleFinger(const SDL_Event& event) {
    // SDL's ids only grow. Ours stay small, and clear of the mouse's.
    constexpr int kFingerIds = 64;
    // The id is made unsigned first, so that the remainder cannot be negative. Id 130 becomes 1 +
    // 130 % 64 = 3, and results run from 1 to 64. Fingers that are down together stay distinct as
    // long as their SDL ids differ by less than 64.
    const int id = kMouseFinger + 1 + static_cast<int>(static_cast<std::uint64_t>(event.tfinger.fingerId) % kFingerIds);
    // SDL gives fingers as fractions of the window, and ToScreen expects window units.
    const Vec2 position = ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * m_window.Size());
    if (event.type == SDL_FINGERDOWN) {
        Input::PushPointerDown(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::PushPointerMove(id, position);
    } else {
        Input::PushPointerUp(id, position);
    }
}

// Going through a fraction handles dense displays, and the flip puts the origin at the bottom
// left. In a window of 540x1170 units and 1080x2340 pixels, the point (135, 0) on the top edge
// becomes (270, 2340).
Vec2 WindowHost::ToScreen(Vec2 windowPoint) const {
    const Vec2 fraction = windowPoint / m_window.Size();
    return Vec2(fraction.x, 1.0f - fraction.y) * m_window.PixelSize();
}

}  // namespace Tandwick
