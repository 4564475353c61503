/*
 * Turns touches and scroll input into handler calls on scene objects, once per Input phase. A
 * finger keeps one Pointer in m_pointers from its first event until it is over: Process refreshes
 * it, then hands it to Press at the start, or else to TrackHover, Drag and Release in that order.
 * A receiver is found by a raycast through the canvases, front to back, and a walk up the parents
 * to the nearest enabled handler. Press settles who is pressed and who is dragged, so later events
 * go to them wherever the finger is. Tappables uses the same raycast to find a point where each
 * tap target can be reached.
 */
#include "Engine/Ui/EventSystem.h"

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {
namespace {

/// In units of the design resolution, so that it feels the same in any window.
constexpr float kDragThreshold = 10;

/// Where in its rectangle a tappable object is probed, the middle first.
constexpr std::array kProbeFractions{0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

// Lists Refs and not plain pointers, so that Send can tell when an earlier callback has destroyed
// a later handler.
template <class Handler>
std::vector<Ref<Handler>> EnabledHandlers(const SceneObject& object) {
    std::vector<Ref<Handler>> handlers = object.GetAll<Handler>();
    std::erase_if(handlers,
                  [](const Ref<Handler>& each) { return !each.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// Whether EnabledHandlers would list any, without listing them.
template <class Handler>
bool HasEnabledHandler(const SceneObject& object) {
    return std::ranges::any_of(object.OwnedComponents(), [](const std::unique_ptr<Component>& component) {
        return !component->IsDestroyed() && ComponentCast<Handler>(*component) && component->IsActiveAndEnabled();
    });
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    // Starts with the object itself and ends as null above the root, which Send takes to mean that
    // nobody listens.
    while (object && !HasEnabledHandler<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

/// Gives the event to each handler that is enabled on the object now, leaving out any destroyed meanwhile.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (!object) {
        return;
    }
    const auto call = [&](Handler& handler) { LogExceptions(object->Name(), [&] { (handler.*callback)(event); }); };
    // Nearly always there is one, which needs no list: nothing can change before its call.
    Handler* only = nullptr;
    int count = 0;
    for (const std::unique_ptr<Component>& component : object->OwnedComponents()) {
        if (Handler* handler = component->IsDestroyed() ? nullptr : ComponentCast<Handler>(*component);
            handler && component->IsActiveAndEnabled()) {
            only = handler;
            ++count;
        }
    }
    // The call waits until the loop is over, since a callback may add or remove components of the
    // object being walked.
    if (count <= 1) {
        if (only) {
            call(*only);
        }
        return;
    }
    for (const Ref<Handler>& handler : EnabledHandlers<Handler>(*object)) {
        if (handler) {
            call(*handler);
        }
    }
}

// Tries up to 25 points and stops at the first that is reached. In a rectangle from 0 to 100 these
// are (50, 50), (25, 50), (75, 50), (4, 50), (96, 50), and then the same five columns at height
// 25.
std::optional<Vec2> Probe(const Rect& rect, const std::predicate<Vec2> auto& reaches) {
    for (const float y : kProbeFractions) {
        for (const float x : kProbeFractions) {
            if (const Vec2 point = rect.PointAt({x, y}); reaches(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

EventSystem::EventSystem() {
    // Systems run in the order they were made, and this one reads what the input gathered in the same phase.
    Input::Touches();
}

// Where the scale is 2, a finger has to move 20 pixels.
float EventSystem::DragThreshold() {
    return kDragThreshold * Canvas::ScaleToFit(Canvas::kDesignResolution);
}

// Ranks the canvases anew at each call. Tappables ranks them once and uses the other overload for
// all its probes.
Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) const {
    return Raycast(CanvasesFrontToBack(), screenPoint);
}

Ref<SceneObject> EventSystem::Raycast(const std::vector<Ref<Canvas>>& canvases, Vec2 screenPoint) const {
    for (const Ref<Canvas>& canvas : canvases) {
        if (const Ref<SceneObject> hit = canvas->Raycast(screenPoint)) {
            return hit;
        }
    }
    // Reached only when no canvas is hit. The last entry stands for the whole list, and IsFallback
    // compares with the same one.
    return m_fallbacks.empty() ? nullptr : m_fallbacks.back();
}

std::vector<Ref<Canvas>> EventSystem::CanvasesFrontToBack() const {
    std::map<Canvas::DrawRank, Ref<Canvas>, std::greater<>> ranked;
    for (const Ref<Canvas>& canvas : m_canvases) {
        // A nested canvas is left out unless it sorts on its own. The map puts the highest rank
        // first.
        if (canvas->overrideSorting || !canvas->OuterCanvas()) {
            ranked.emplace(canvas->Rank(), canvas);
        }
    }
    const auto canvases = std::views::values(ranked);
    return {canvases.begin(), canvases.end()};
}

bool EventSystem::IsFallback(Ref<SceneObject> object) const {
    return !m_fallbacks.empty() && object == m_fallbacks.back();
}

std::vector<Tappable> EventSystem::Tappables() const {
    const std::vector<Ref<Canvas>> canvases = CanvasesFrontToBack();
    std::vector<Tappable> found;
    for (const Ref<ITapTarget>& target : SceneManager::Get().FindAll<ITapTarget>()) {
        const Component& component = *target.As<Component>();
        const Ref<SceneObject> object = component.Object();
        // Looks only at the last entry, which catches a second target on the same object when the
        // two come in a row.
        const bool isListed = !found.empty() && found.back().object == object;
        const std::optional<Rect> fallbackRect = target->FallbackTapRect();
        // A target needs a rectangle from somewhere: its fallback one, or else that of its object,
        // which ScreenRectOf measures below.
        if (isListed || !component.IsActiveAndEnabled() || !target->AcceptsTaps() ||
            !(fallbackRect || object->FindRect())) {
            continue;
        }
        // Clipping keeps the probes on the screen. A target from -50 to 150 across is probed over
        // 0 to 150, so its first point is at 75; one wholly outside becomes empty and is left out.
        const Rect rect = (fallbackRect ? *fallbackRect : ScreenRectOf(*object)).Intersection({{}, Screen::Size()});
        // A fallback target is reached where the raycast ends at the fallback. Any other is
        // reached if it is the nearest tap target at or above the hit, so a graphic inside a
        // button counts for the button.
        const auto reaches = [&](Vec2 point) {
            const Ref<SceneObject> hit = Raycast(canvases, point);
            return fallbackRect ? IsFallback(hit) : NearestWith<ITapTarget>(hit) == object;
        };
        if (const std::optional<Vec2> point = rect.IsEmpty() ? std::nullopt : Probe(rect, reaches)) {
            found.push_back({object, rect, *point});
        }
    }
    return found;
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input && phase != FramePhase::Layout) {
        System::OnPhase(phase);
        return;
    }
    // Done in both phases: before the raycasts below, and again before the layout controllers,
    // which run after this system and measure the fitted canvases.
    for (const Ref<Canvas>& canvas : m_canvases) {
        canvas->FitToScreen();
    }
    if (phase == FramePhase::Input) {
        for (const Touch& touch : Input::Touches()) {
            // A resting finger sends nothing, so if an object moves away beneath it, the exit is
            // noticed only at its next event.
            if (!touch.isScrollGesture && touch.phase != TouchPhase::Stationary) {
                Process(touch);
            }
        }
        Scroll();
    }
}

void EventSystem::Process(const Touch& touch) {
    // Makes the entry at a finger's first event. Position, delta and hit are renewed each time,
    // while the press position, the receivers and the dragging state carry over.
    Pointer& pointer = m_pointers[touch.fingerId];
    pointer.event.pointerId = touch.fingerId;
    pointer.event.position = touch.position;
    pointer.event.delta = touch.deltaPosition;
    pointer.event.hit = Raycast(touch.position);

    if (touch.phase == TouchPhase::Began) {
        Press(pointer);
        return;
    }
    // Hover goes first, so that Release knows whether the finger is still over what it pressed.
    // Drag goes before Release, so that the last movement still counts.
    TrackHover(pointer);
    if (touch.deltaPosition != Vec2(0)) {
        Drag(pointer);
    }
    if (touch.IsOver()) {
        // A touch that is over in any phase but Ended gets its up and end of drag, but no click.
        // The erase comes last because it ends the life of `pointer`.
        Release(pointer, touch.phase == TouchPhase::Ended);
        m_pointers.erase(touch.fingerId);
    }
}

void EventSystem::Press(Pointer& pointer) {
    pointer.event.pressPosition = pointer.event.position;
    // Both receivers are chosen before any callback runs, so OnPointerDown cannot change who is
    // dragged. They may be one object, or a button and the list around it.
    pointer.pressed = NearestWith<IPointerHandler>(pointer.event.hit);
    pointer.dragged = NearestWith<IDragHandler>(pointer.event.hit);
    Send(pointer.pressed, &IPointerHandler::OnPointerDown, pointer.event);
    Send(pointer.dragged, &IDragHandler::OnPotentialDrag, pointer.event);
}

void EventSystem::TrackHover(Pointer& pointer) {
    const bool isOver = NearestWith<IPointerHandler>(pointer.event.hit) == pointer.pressed;
    // The state starts as true, so the first change can only be an exit, and an enter means a
    // return. The exchange stores the new state and yields the old, so nothing is sent while it
    // stays the same.
    if (std::exchange(pointer.isOverPressed, isOver) != isOver) {
        Send(pointer.pressed, isOver ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit,
             pointer.event);
    }
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.dragged) {
        return;
    }
    if (!event.isDragging) {
        // Measured straight from the press and not along the path: with a threshold of 20, going
        // 15 right and 15 back starts nothing. Once dragging, the distance no longer matters.
        if (Distance(event.position, event.pressPosition) < DragThreshold()) {
            return;
        }
        event.isDragging = true;
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
        // Dragging a list lets go of the button in it.
        if (pointer.pressed != pointer.dragged) {
            // Emptying `pressed` keeps Release from sending a second up or a click. An object that
            // is both pressed and dragged keeps its press, and can still be clicked at the end.
            Send(std::exchange(pointer.pressed, nullptr), &IPointerHandler::OnPointerUp, event);
        }
    }
    // The movement that begins the drag is also its first OnDrag.
    Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    Send(pointer.pressed, &IPointerHandler::OnPointerUp, pointer.event);
    if (mayClick && pointer.isOverPressed) {
        Send(pointer.pressed, &IPointerHandler::OnPointerClick, pointer.event);
    }
    if (pointer.event.isDragging) {
        Send(pointer.dragged, &IDragHandler::OnEndDrag, pointer.event);
    }
}

void EventSystem::Scroll() const {
    if (Input::ScrollDelta() == Vec2(0)) {
        return;
    }
    // Belongs to no finger, so nothing is kept between scrolls. The delta here is the scroll
    // amount and not a movement of the pointer.
    PointerEvent event;
    event.position = Input::PointerPosition();
    event.delta = Input::ScrollDelta();
    event.hit = Raycast(event.position);
    Send(NearestWith<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
}

}  // namespace Tandwick
