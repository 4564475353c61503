#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerHandlers.h"
#include "Game/Levels/HintLevelRecord.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

class SimulationController;

/// Hands each touch of the level to at most one listener, in level space. A touch-down is offered to the in-level
/// buttons and then, unless the simulation is paused, to the elements, each by priority. Two fingers scroll instead.
class InputManager final : public Component, public IPointerHandler, public IDragHandler {
public:
    /// For an element's OnEnable: makes it a game listener of the level until it is disabled.
    template <class Element>
    static void Listen(Element& element) {
        ListenWhileEnabled(element, element);
    }

    /// The listener stays for as long as the subscription; when that ends, it loses its pointers without a touch-up.
    /// Listeners of equal priority are asked in the order they were added.
    Subscription AddListener(Ref<IInputListener> listener);
    /// The same for a button, which also works during a pause, but is never offered a replayed touch.
    Subscription AddListenerUI(Ref<IInputListener> listener);

    /// In level space, as the camera stands now. During a listener's OnDrag it is still the position before the drag.
    Vec2 LastTouchPosition(int touchId) const;

    /// Whether two fingers are down, and how far their centre has moved since the previous call.
    bool IsScrollModeActive(Vec2& positionDiff);
    /// What the latest IsScrollModeActive found.
    bool IsScrollModeActiveCheck() const { return !m_scrollModePointers.empty(); }

    /// Replays a recorded event.
    void OnHintInput(const HintLevelRecord::InputEvent& event);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return false; }

private:
    enum class InputType { Player, Hint };

    struct Listener : Subscription::Link {
        Ref<IInputListener> target;
        InputPriority priority{};
        bool isUi = false;

        bool IsListening() const { return connected && target; }
    };

    /// A live pointer is remembered on the screen, so that it follows the camera; a replayed one in level space.
    struct SpacePosition {
        Vec2 position{};
        bool isScreenPosition = false;
    };

    struct Pointer {
        std::shared_ptr<Listener> owner;
        Vec2 previousDragPosition{};
        SpacePosition lastKnown;
    };

    static void ListenWhileEnabled(Component& component, Ref<IInputListener> listener);

    void OnCreate() override;
    void OnUpdate() override;

    Subscription Add(Ref<IInputListener> target, bool isUi);
    /// Writes a live event into the journal, and gives its position in level space.
    Vec2 Announce(const PointerEvent& event, InputEventType type);

    void TouchDown(int id, Vec2 position, InputType type);
    void BeginDrag(int id, Vec2 position, SpacePosition lastKnown);
    void Drag(int id, Vec2 position);
    void TouchUp(int id, Vec2 position);
    /// Takes the elements' pointers away if two fingers are down, and says whether they are.
    bool YieldToScrollMode();
    void CancelGameListeners();

    Ref<SimulationController> m_controller;
    /// The scroll is measured in this object's plane, which must not move with the level.
    Ref<SceneObject> m_scrollPlane;

    /// In the order they are asked.
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::map<int, Pointer> m_pointers;
    /// The two fingers that scroll, or none.
    std::vector<int> m_scrollModePointers;
    Vec2 m_scrollModePreviousPosition{};

    COMPONENT(InputManager, Component, (m_controller, m_scrollPlane))
};

}  // namespace Tandwick
