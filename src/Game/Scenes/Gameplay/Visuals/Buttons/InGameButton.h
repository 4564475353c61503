#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerHandlers.h"
#include "Game/Helpers/ClickSource.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

/// A button of the level scene. It takes its touches from the level's input manager, not from a canvas.
class InGameButton final : public Component, public IInputListener, public ITapTarget, public IClickSource {
public:
    enum class TouchZone { Rect, Oval };
    BOOST_DESCRIBE_NESTED_ENUM(TouchZone, Rect, Oval)

    BoundEvent<> onPressedEvent;
    /// Also when the finger slides off, after which there is no click.
    BoundEvent<> onReleasedEvent;
    BoundEvent<> onClickedEvent;

    bool isPressed() const { return m_isPressed; }
    /// For a point in level space. The border is outside.
    bool IsInsideTouchZone(Vec2 position) const;

    InputPriority Priority() const override { return m_priority; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void OnDrag(int touchId, Vec2 from, Vec2 to) override;
    void OnTouchUp(int touchId, Vec2 position) override;
    std::optional<Rect> FallbackTapRect() const override;
    Signal<>& ClickSignal() override { return onClickedEvent; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Release();

    /// Centred on the button, in its own units.
    Vec2 m_touchZone{};
    TouchZone m_touchZoneType = TouchZone::Rect;
    InputPriority m_priority = InputPriority::InGameUI;
    /// An interface button works during a pause; any other is one of the level's elements, which hints press too.
    bool m_isUI = true;
    bool m_isPressed = false;

    COMPONENT(InGameButton, Component,
              (m_touchZone, m_touchZoneType, m_priority, m_isUI, onPressedEvent, onReleasedEvent, onClickedEvent))
};

}  // namespace Tandwick
