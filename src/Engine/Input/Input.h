#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Tandwick {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger as it is in this frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    /// One of the two fingers that stand for a wheel or a right-button drag. They press nothing.
    bool isScrollGesture = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys that mean something to the game. Escape is "back".
enum class Key { Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, LeftShift, L };

/// A key press (repeats included) or a piece of typed UTF-8 text.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
};

/// Fingers and keys. The host pushes events whenever they come; the game sees them from the next frame on, and sees the
/// same for the whole of a frame. The mouse is a finger.
namespace Input {

/// The fingers in the order they came down. Each is Began for exactly one frame, however short the tap, and is listed
/// for the last time as Ended or Canceled.
std::span<const Touch> Touches();
/// Whether a real finger is down.
bool IsPointerHeld();
/// Whether a real finger came down in this frame.
bool WasPointerPressed();
/// Where the mouse or the latest finger is.
Vec2 PointerPosition();
/// How far the two-finger scroll moved in this frame, in pixels.
Vec2 ScrollDelta();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// Hides this frame's press from those who ask later, as a dropdown does with the Escape that closes it.
void ConsumeKey(Key key);
std::span<const Keystroke> Keystrokes();

// For hosts.

void PushPointerDown(int fingerId, Vec2 position);
/// For a finger that is not down, only moves PointerPosition().
void PushPointerMove(int fingerId, Vec2 position);
void PushPointerUp(int fingerId, Vec2 position);
/// Ends every finger without a click, as when the window loses the focus.
void PushCancel();
/// Turns the wheel. Positive y is away from the player and shows what lies above.
void PushWheel(Vec2 position, Vec2 notches);
/// Moves the two-finger scroll, which then stays down until PushScrollDragEnd.
void PushScrollDrag(Vec2 position, Vec2 delta);
void PushScrollDragEnd();
void PushKeyDown(Key key);
void PushKeyUp(Key key);
void PushText(std::string_view text);
/// Presses and releases Escape.
void PushBack();

}  // namespace Input
}  // namespace Tandwick
