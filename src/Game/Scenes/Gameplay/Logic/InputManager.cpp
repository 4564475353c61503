/*
 * Turns pointer events, live or replayed, into calls on the one listener that owns each pointer. A
 * live event is converted to level space and offered to the journal, then takes the same private
 * path as a replayed one: the touch-down finds an owner, and the drags and the touch-up go to that
 * owner. The pointer map carries owners and positions between calls, and whether it is updated
 * before or after a call decides which previous position the journal and the listeners read. A
 * pause or a second finger ends the elements' gestures with a touch-up.
 */
#include "Game/Scenes/Gameplay/Logic/InputManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(InputManager);

constexpr std::size_t kScrollModeFingersCount = 2;

// Gives the level's origin when no level is tracked or the point cannot be converted.
Vec2 ScreenToLevel(Vec2 screenPosition) {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    return level ? ScreenToLocal(level->Object(), screenPosition).value_or(Vec2{}) : Vec2{};
}

const Touch* FindLiveTouch(int fingerId) {
    const auto touches = Input::Touches();
    const auto found = std::ranges::find_if(
        touches, [&](const Touch& touch) { return touch.fingerId == fingerId && !touch.IsOver(); });
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace

void InputManager::OnCreate() {
    ObjectTracker::Track(*this);
}

// Repeats on every update of a pause; once the owners are cleared, later passes find nothing to
// end.
void InputManager::OnUpdate() {
    if (m_controller->IsPaused()) {
        CancelGameListeners();
    }
}

void InputManager::ListenWhileEnabled(Component& component, Ref<IInputListener> listener) {
    if (const Ref<InputManager> manager = ObjectTracker::GetAny<InputManager>()) {
        component.WhileEnabled().Keep(manager->AddListener(listener));
    }
}

Subscription InputManager::AddListener(Ref<IInputListener> listener) {
    return Add(listener, false);
}

Subscription InputManager::AddListenerUI(Ref<IInputListener> listener) {
    return Add(listener, true);
}

Subscription InputManager::Add(Ref<IInputListener> target, bool isUi) {
    // Ended subscriptions are swept out only here, so until the next addition every caller has to
    // check IsListening.
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->IsListening(); });
    // False sorts before true, so a button at 7000 ranks as (false, 7000), ahead of an element at
    // 3000, which is (true, 3000). The upper bound then puts a newcomer behind its equals.
    const auto rank = [](const auto& listener) { return std::pair(!listener->isUi, listener->priority); };
    const auto listener = std::make_shared<Listener>(Listener{{}, target, target->Priority(), isUi});
    m_listeners.insert(std::ranges::upper_bound(m_listeners, rank(listener), {}, rank), listener);
    return Subscription(listener);
}

Vec2 InputManager::LastTouchPosition(int touchId) const {
    const auto pointer = m_pointers.find(touchId);
    if (pointer == m_pointers.end()) {
        return {};
    }
    const auto& [position, isScreenPosition] = pointer->second.lastKnown;
    return isScreenPosition ? ScreenToLevel(position) : position;
}

// Must run before the handler overwrites `lastKnown`, because the journal line takes the previous
// position from it. For a pointer not seen before, that is the origin.
Vec2 InputManager::Announce(const PointerEvent& event, InputEventType type) {
    const Vec2 position = ScreenToLevel(event.position);
    m_controller->journal().Write(
        m_controller->simulationStep(),
        PlayJournal::PointerEvent{event.pointerId, position, LastTouchPosition(event.pointerId), type});
    return position;
}

void InputManager::OnPointerDown(const PointerEvent& event) {
    const Vec2 position = Announce(event, InputEventType::TouchDown);
    m_pointers[event.pointerId].lastKnown = {event.position, true};
    TouchDown(event.pointerId, position, InputType::Player);
}

void InputManager::OnBeginDrag(const PointerEvent& event) {
    BeginDrag(event.pointerId, Announce(event, InputEventType::BeginDrag), {event.position, true});
}

void InputManager::OnDrag(const PointerEvent& event) {
    Drag(event.pointerId, Announce(event, InputEventType::Drag));
    // Set only after the drag was handed on, so that a listener asking for the last position
    // inside OnDrag still gets the earlier one.
    m_pointers[event.pointerId].lastKnown = {event.position, true};
}

void InputManager::OnPointerUp(const PointerEvent& event) {
    TouchUp(event.pointerId, Announce(event, InputEventType::TouchUp));
}

void InputManager::OnHintInput(const HintLevelRecord::InputEvent& event) {
    switch (event.eventType) {
        case InputEventType::TouchDown:
            // The recorded previous position goes in first, in level space, so that a listener
            // reads the same value as in the recorded play, wherever the camera is now.
            m_pointers[event.pointerId].lastKnown = {event.previousDragPosition};
            TouchDown(event.pointerId, event.position, InputType::Hint);
            break;
        case InputEventType::BeginDrag:
            BeginDrag(event.pointerId, event.position, {event.position});
            break;
        case InputEventType::Drag:
            m_pointers[event.pointerId].lastKnown = {event.previousDragPosition};
            Drag(event.pointerId, event.position);
            break;
        case InputEventType::TouchUp:
            TouchUp(event.pointerId, event.position);
            break;
    }
}

void InputManager::TouchDown(int id, Vec2 position, InputType type) {
    Pointer& pointer = m_pointers[id];
    // A second touch-down without a touch-up closes the old gesture first, so its owner is not
    // left holding the pointer.
    if (pointer.owner && pointer.owner->IsListening()) {
        Log::Warning("Unfinished gesture!");
        TouchUp(id, position);
    }
    if (YieldToScrollMode()) {
        return;
    }
    // A copy, because a listener may add others.
    for (const auto& listener : std::vector(m_listeners)) {
        // Buttons skip replayed touches but work in a pause; elements take both kinds, but only
        // while the simulation runs. IsListening is checked at each turn, since a listener asked
        // earlier in this loop may have ended another's subscription.
        const bool isAsked = listener->isUi ? type == InputType::Player : !m_controller->IsPaused();
        if (isAsked && listener->IsListening() && listener->target->OnTouchDown(id, position)) {
            pointer.owner = listener;
            pointer.previousDragPosition = position;
            return;
        }
    }
}

void InputManager::BeginDrag(int id, Vec2 position, SpacePosition lastKnown) {
    if (!YieldToScrollMode()) {
        m_pointers[id].lastKnown = lastKnown;
        // The first drag is measured from here and not from the touch-down: down at x = 10, begin
        // at 14 and drag to 17 gives the listener 14 to 17.
        m_pointers[id].previousDragPosition = position;
    }
}

void InputManager::Drag(int id, Vec2 position) {
    Pointer& pointer = m_pointers[id];
    if (pointer.owner && pointer.owner->IsListening()) {
        pointer.owner->target->OnDrag(id, pointer.previousDragPosition, position);
        pointer.previousDragPosition = position;
    }
}

void InputManager::TouchUp(int id, Vec2 position) {
    // The owner is cleared before it is called, so a gesture gets at most one touch-up: the real
    // one that follows a cancelled gesture finds no owner. The local pointer keeps the listener
    // alive during the call.
    const std::shared_ptr<Listener> owner = std::exchange(m_pointers[id].owner, nullptr);
    if (owner && owner->IsListening()) {
        owner->target->OnTouchUp(id, position);
    }
}

// The distance is dropped, but asking still moves the stored centre, so the next call measures
// from this one.
bool InputManager::YieldToScrollMode() {
    Vec2 positionDiff;
    const bool isScrolling = IsScrollModeActive(positionDiff);
    if (isScrolling) {
        CancelGameListeners();
    }
    return isScrolling;
}

void InputManager::CancelGameListeners() {
    for (const auto& [id, pointer] : m_pointers) {
        if (pointer.owner && !pointer.owner->isUi) {
            TouchUp(id, pointer.previousDragPosition);
        }
    }
}

// Keeps following the same two fingers while both are down, and ignores a third. If either lifts,
// a pair is chosen afresh from the live touches.
bool InputManager::IsScrollModeActive(Vec2& positionDiff) {
    positionDiff = {};
    const bool isNewPair = m_scrollModePointers.empty() || !std::ranges::all_of(m_scrollModePointers, FindLiveTouch);
    if (isNewPair) {
        m_scrollModePointers.clear();
        for (const Touch& touch : Input::Touches()) {
            if (!touch.IsOver() && m_scrollModePointers.size() < kScrollModeFingersCount) {
                m_scrollModePointers.push_back(touch.fingerId);
            }
        }
    }
    if (m_scrollModePointers.size() < kScrollModeFingersCount) {
        // A single finger is not kept, because IsScrollModeActiveCheck takes any entry to mean
        // scrolling.
        m_scrollModePointers.clear();
        return false;
    }

    Vec2 centre{};
    for (const int fingerId : m_scrollModePointers) {
        centre += ScreenToLocal(*m_scrollPlane, FindLiveTouch(fingerId)->position).value_or(Vec2{});
    }
    centre /= static_cast<float>(kScrollModeFingersCount);
    // A new pair reports no movement, otherwise the view would jump by the distance between the
    // old centre and the new. For a known pair, fingers going from x = 100 and 200 to 110 and 230
    // move the centre from 150 to 170, a difference of 20.
    if (!isNewPair) {
        positionDiff = centre - m_scrollModePreviousPosition;
    }
    m_scrollModePreviousPosition = centre;
    return true;
}

}  // namespace Tandwick
