#pragma once

#include <optional>

#include "Engine/Core/Rect.h"
#include "Engine/Scene/SceneObject.h"

namespace Tandwick {

/// What a finger is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// The movement in this frame, of the finger or of the scroll.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The topmost object under the finger.
    Ref<SceneObject> hit;
    bool isDragging = false;
};

/// Something that a player can tap, as EventSystem::Tappables lists it.
class ITapTarget {
public:
    virtual bool AcceptsTaps() const { return true; }
    /// For one that takes its touches from the pointer fallback and not through a graphic: where it is on the screen.
    virtual std::optional<Rect> FallbackTapRect() const { return std::nullopt; }

protected:
    ~ITapTarget() = default;
};

// An event goes to the object that was hit or else to its nearest ancestor that has an enabled handler of the kind.
// All such handlers on that object get it.

/// Takes presses. Every down is followed by an up: when the finger lifts, or when another object starts to be dragged.
class IPointerHandler : public ITapTarget {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, if the finger is still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger that pressed it slid off, or came back.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// Takes drags, which begin once the finger has moved past a threshold.
class IDragHandler {
public:
    /// The finger came down.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// Takes the wheel and the right-button drag. The event's delta is how far the content should move, in pixels.
class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace Tandwick
