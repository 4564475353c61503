#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Button;
class TooltipBoard;

/// Explains the score when the card's question mark is pressed.
class ScoreDetailsTooltipController final : public Component {
public:
    bool isTooltipShown() const;
    void HideTooltip();

private:
    void OnEnable() override;
    void ShowTooltip();

    Ref<TooltipBoard> m_tooltipBoard;
    Ref<Button> m_button;
    /// Where the bubble points.
    Ref<SceneObject> m_tooltipContainer;

    COMPONENT(ScoreDetailsTooltipController, Component, (m_tooltipBoard, m_button, m_tooltipContainer))
};

}  // namespace Tandwick
