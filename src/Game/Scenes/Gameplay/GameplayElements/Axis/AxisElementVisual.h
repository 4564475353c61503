#pragma once

#include "Engine/Scene/Template.h"

namespace Tandwick {

class AxisElement;
class InGameButton;
class SpriteRenderer;

/// Gives an axis element an arm to each child, squashes its button, and mirrors that to show the next turn.
class AxisElementVisual final : public Component {
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void ScaleButton(float scale);

    Ref<AxisElement> m_element;
    Ref<InGameButton> m_button;
    Ref<SceneObject> m_visualButton;
    /// A sliced sprite with its pivot at its left end.
    Template<SpriteRenderer> m_armTemplate;

    COMPONENT(AxisElementVisual, Component, (m_element, m_button, m_visualButton, m_armTemplate))
};

}  // namespace Tandwick
