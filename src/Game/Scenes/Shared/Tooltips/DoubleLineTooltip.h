#pragma once

#include "Game/Scenes/Shared/Tooltips/Tooltip.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

namespace Tandwick {

class LocalizedDynamicText;

/// A bubble with an optional second line under a rule.
class DoubleLineTooltip : public Tooltip {
public:
    void SetFirstLine(TextGetter getter);
    /// Without a getter, or with an empty text, the line and the rule are hidden.
    void SetSecondLine(TextGetter getter);

private:
    Ref<SceneObject> m_lineSplitter;
    Ref<LocalizedDynamicText> m_secondLine;

    COMPONENT(DoubleLineTooltip, Tooltip, (m_lineSplitter, m_secondLine))
};

}  // namespace Tandwick
