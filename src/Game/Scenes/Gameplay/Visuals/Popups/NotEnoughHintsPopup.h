#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Takes the place of the pause interface when the player asks for a hint and has none left.
class NotEnoughHintsPopup final : public Component {
public:
    void Show();
    /// A press that has tooltips to clear leaves the panel shown.
    void Hide();

private:
    void OnCreate() override;
    void SetShown(bool shown);

    std::vector<Ref<SceneObject>> m_otherUiToHide;
    std::vector<Ref<SceneObject>> m_selfUi;
    float m_duration = 0.5f;

    COMPONENT(NotEnoughHintsPopup, Component, (m_otherUiToHide, m_selfUi, m_duration), (Show, Hide))
};

}  // namespace Tandwick
