#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class PlayerProgress;
class Text;
class TooltipBoard;

/// The player's hints, or an infinity sign while hints are free, with a tooltip that explains them.
class HintsIndicator final : public Component {
public:
    static constexpr std::string_view kInfinitySign = "∞";

    /// Shows the counts of `player` from now on. The page enables it before it is set up, and shows nothing till then.
    void Init(PlayerProgress& player);
    void ForceSetValue(int newHints);
    void ForceSetInfinity();
    void ForceSetValueOrInfinity(int newHints);
    void OnIndicatorClicked();

private:
    void OnEnable() override;
    void ShowCurrent();

    Ref<Text> m_counterText;
    Ref<SceneObject> m_infinitySign;
    bool m_enableTooltips = true;
    Ref<TooltipBoard> m_tooltipBoard;
    /// Whose counts it shows.
    PlayerProgress* m_player = nullptr;

    bool m_infiniteHintsMode = false;

    COMPONENT(HintsIndicator, Component, (m_counterText, m_infinitySign, m_enableTooltips, m_tooltipBoard),
              (OnIndicatorClicked))
};

}  // namespace Tandwick
