/*
 * Gathers what the host pushes between frames and turns it, in the Input phase, into the touches,
 * scroll and keystrokes that the getters read. The order within the phase matters: touches age
 * first, then the waiting pointer changes are applied, and the scroll comes last, since it starts
 * from the pointer position these leave. The wheel and the scroll drag become a pair of made-up
 * fingers in the same touch list. Held keys, and the position that comes with a scroll, change as
 * soon as they are pushed.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"

namespace Tandwick {
namespace {

// The pair shares the touch list with the host's fingers, so a host must not push these ids. Both
// come and go together, so finding the first tells whether the pair is down.
constexpr int kFirstScrollFinger = -100;
constexpr int kSecondScrollFinger = -101;
/// A notch of the wheel scrolls by this share of the screen's height.
constexpr float kNotchShareOfScreen = 0.07f;
/// The wheel turns in jumps; this share of what remains is passed on in each frame.
constexpr float kWheelSharePerFrame = 0.3f;
constexpr float kLeastWheelPixels = 0.5f;

struct PointerChange {
    int fingerId;
    Vec2 position;
    TouchPhase phase;
};

/// Turns the host's events into the state of a frame.
class InputSystem final : public System {
public:
    std::vector<PointerChange> pendingPointers;
    std::vector<Keystroke> pendingKeystrokes;
    Vec2 pendingWheel{0};
    Vec2 pendingScrollDrag{0};
    bool isScrollDragHeld = false;

    std::vector<Touch> touches;
    Vec2 pointerPosition{0};
    Vec2 scrollDelta{0};
    std::vector<Keystroke> keystrokes;
    std::set<Key> heldKeys;

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input) {
            System::OnPhase(phase);
            return;
        }
        AgeTouches();
        ApplyPointerChanges();
        ApplyScroll();
        if (!keystrokes.empty() || !pendingKeystrokes.empty()) {
            keystrokes = std::exchange(pendingKeystrokes, {});
        }
    }

private:
    void AgeTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vec2{0};
        }
    }

    /// A finger that began or ended must be seen so for a frame, so what it does next waits.
    void ApplyPointerChanges() {
        // Most frames have none, and are to cost nothing here.
        if (pendingPointers.empty()) {
            return;
        }
        // The queue is emptied before the loop, so changes put back below keep their order for the
        // next frame. Down, up, down of one finger pushed within a single frame plays out as
        // Began, Ended, Began over three frames.
        for (const PointerChange& change : std::exchange(pendingPointers, {})) {
            const Touch* touch = FindTouch(change.fingerId);
            // Ageing has already made older touches Stationary, so Began here means that the
            // finger landed in this same pass.
            if (touch && (touch->phase == TouchPhase::Began || touch->IsOver())) {
                pendingPointers.push_back(change);
            } else {
                Apply(change);
            }
        }
    }

    void Apply(const PointerChange& change) {
        pointerPosition = change.position;
        if (Touch* touch = FindTouch(change.fingerId)) {
            Move(*touch, change.position - touch->position);
            // Set after Move, which would otherwise overwrite it with Moved.
            if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
                touch->phase = change.phase;
            }
        } else if (change.phase == TouchPhase::Began) {
            touches.push_back({.fingerId = change.fingerId, .position = change.position});
        }
    }

    void ApplyScroll() {
        // Worked out before the wheel step is taken, so the pair still moves by the last step and
        // ends in the frame after it.
        const bool isScrolling = isScrollDragHeld || pendingWheel != Vec2{0} || pendingScrollDrag != Vec2{0};
        const bool wasScrolling = FindTouch(kFirstScrollFinger) != nullptr;
        if (!isScrolling && !wasScrolling) {
            scrollDelta = Vec2{0};
            return;
        }
        // The fingers land in one frame and move from the next, as real ones do.
        scrollDelta = wasScrolling ? TakeWheelStep() + std::exchange(pendingScrollDrag, Vec2{0}) : Vec2{0};

        for (const int fingerId : {kFirstScrollFinger, kSecondScrollFinger}) {
            if (wasScrolling && isScrolling) {
                Move(*FindTouch(fingerId), scrollDelta);
            } else if (wasScrolling) {
                FindTouch(fingerId)->phase = TouchPhase::Ended;
            } else if (isScrolling) {
                // Both land on one point and later move by the same delta, so the distance between
                // them stays zero.
                touches.push_back({.fingerId = fingerId, .position = pointerPosition, .isScrollGesture = true});
            }
        }
    }

    Vec2 TakeWheelStep() {
        // With 10 pixels waiting, the steps are 3, then 2.1, then 1.47. Once less than the least
        // is left it goes out whole, as shrinking by a share alone would hold the fingers down for
        // many more frames.
        const bool isLast = Length(pendingWheel) < kLeastWheelPixels;
        const Vec2 step = isLast ? pendingWheel : pendingWheel * kWheelSharePerFrame;
        pendingWheel -= step;
        return step;
    }

    // Several moves in one frame add up: from x 10 to 15 and then to 18 gives a delta of 8. A zero
    // delta leaves the phase alone, so a resting finger stays Stationary.
    static void Move(Touch& touch, Vec2 delta) {
        if (delta != Vec2{0}) {
            touch.position += delta;
            touch.deltaPosition += delta;
            touch.phase = TouchPhase::Moved;
        }
    }

    Touch* FindTouch(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }
};

InputSystem& State() {
    return Runtime::Get<InputSystem>();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::IsPointerHeld() {
    return std::ranges::any_of(Touches(), [](const Touch& touch) { return !touch.isScrollGesture && !touch.IsOver(); });
}

bool Input::WasPointerPressed() {
    return std::ranges::any_of(
        Touches(), [](const Touch& touch) { return !touch.isScrollGesture && touch.phase == TouchPhase::Began; });
}

Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

Vec2 Input::ScrollDelta() {
    return State().scrollDelta;
}

bool Input::IsKeyHeld(Key key) {
    return State().heldKeys.contains(key);
}

bool Input::WasKeyPressed(Key key) {
    return std::ranges::any_of(Keystrokes(), [key](const Keystroke& stroke) { return stroke.key == key; });
}

void Input::ConsumeKey(Key key) {
    std::erase_if(State().keystrokes, [key](const Keystroke& stroke) { return stroke.key == key; });
}

std::span<const Keystroke> Input::Keystrokes() {
    return State().keystrokes;
}

void Input::PushPointerDown(int fingerId, Vec2 position) {
    State().pendingPointers.push_back({fingerId, position, TouchPhase::Began});
}

void Input::PushPointerMove(int fingerId, Vec2 position) {
    State().pendingPointers.push_back({fingerId, position, TouchPhase::Moved});
}

void Input::PushPointerUp(int fingerId, Vec2 position) {
    State().pendingPointers.push_back({fingerId, position, TouchPhase::Ended});
}

// Dropping the queue first means that a finger which has not landed yet never appears, and one
// whose lift was waiting ends as Canceled. The scroll pair gets no cancel; it ends in ApplyScroll
// once the remaining movement is used up.
void Input::PushCancel() {
    InputSystem& state = State();
    state.pendingPointers.clear();
    for (const Touch& touch : state.touches) {
        if (!touch.isScrollGesture) {
            state.pendingPointers.push_back({touch.fingerId, touch.position, TouchPhase::Canceled});
        }
    }
    state.isScrollDragHeld = false;
    state.heldKeys.clear();
}

void Input::PushWheel(Vec2 position, Vec2 notches) {
    State().pointerPosition = position;
    // On a screen 1000 pixels high, one notch of positive y adds -70 to what waits, which moves
    // the fingers down.
    State().pendingWheel -= notches * (kNotchShareOfScreen * Screen::Size().y);
}

void Input::PushScrollDrag(Vec2 position, Vec2 delta) {
    InputSystem& state = State();
    state.pointerPosition = position;
    state.pendingScrollDrag += delta;
    state.isScrollDragHeld = true;
}

void Input::PushScrollDragEnd() {
    // Movement that still waits keeps the pair down until it has been passed on.
    State().isScrollDragHeld = false;
}

void Input::PushKeyDown(Key key) {
    // The held state changes now while the press waits for the Input phase, so after a quick tap
    // WasKeyPressed can be true with IsKeyHeld already false.
    State().heldKeys.insert(key);
    State().pendingKeystrokes.push_back({key, {}});
}

void Input::PushKeyUp(Key key) {
    State().heldKeys.erase(key);
}

void Input::PushText(std::string_view text) {
    State().pendingKeystrokes.push_back({std::nullopt, std::string(text)});
}

void Input::PushBack() {
    PushKeyDown(Key::Escape);
    PushKeyUp(Key::Escape);
}

}  // namespace Tandwick
