#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class PlayerProgress;
class Text;
class TooltipBoard;

/// The player's shields, with a tooltip that explains them.
class ShieldsIndicator final : public Component {
public:
    /// Shows the counts of `player` from now on. The page enables it before it is set up, and shows nothing till then.
    void Init(PlayerProgress& player);
    void ForceSetValue(int newShields);
    void OnIndicatorClicked();

private:
    void OnEnable() override;

    Ref<Text> m_counterText;
    bool m_enableTooltips = true;
    Ref<TooltipBoard> m_tooltipBoard;
    /// Whose counts it shows.
    PlayerProgress* m_player = nullptr;

    COMPONENT(ShieldsIndicator, Component, (m_counterText, m_enableTooltips, m_tooltipBoard), (OnIndicatorClicked))
};

}  // namespace Tandwick
