#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"

namespace Tandwick {

/// A push button drawn beside a level's elements, for a switch that has no body. It acts when it goes down.
class EnvironmentButton : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

    bool isPressed() const { return m_isPressed; }
    /// Goes in and out again without a finger.
    void ShowReplayedPress();

private:
    virtual void OnPressed() = 0;
    /// In every frame.
    virtual void ShowState() = 0;

    Tween Move(bool pressed);

    Ref<InGameButton> m_button;
    Ref<SceneObject> m_buttonVisuals;
    Ease m_onPressedEasing = Ease::InOutQuad;
    Ease m_onReleasedEasing = Ease::InOutQuad;
    float m_onPressedDuration = 0.3f;
    float m_onReleasedDuration = 0.3f;
    /// Along the z axis of the visuals' parent.
    float m_pressedDepth = 0.3f;

    Vec3 m_releasedPosition{};
    bool m_isPressed = false;

    COMPONENT(EnvironmentButton, Component,
              (m_button, m_buttonVisuals, m_onPressedEasing, m_onReleasedEasing, m_onPressedDuration,
               m_onReleasedDuration, m_pressedDepth))
};

}  // namespace Tandwick
