/*
 * Hands each line's getter to a LocalizedDynamicText: the first line's is found or added beside
 * the tooltip's own text, the second's is linked.
 */
#include "Game/Scenes/Shared/Tooltips/DoubleLineTooltip.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/MoreLocalization/LocalizedDynamicText.h"

namespace Tandwick {

REGISTER_COMPONENT(DoubleLineTooltip);

void DoubleLineTooltip::SetFirstLine(TextGetter getter) {
    textComponent().Object().GetOrAdd<LocalizedDynamicText>().Initialize(textComponent(), std::move(getter));
}

void DoubleLineTooltip::SetSecondLine(TextGetter getter) {
    // Calls the getter once just to test its text, so it must be able to answer already.
    if (!getter || getter().empty()) {
        m_lineSplitter->SetActive(false);
        m_secondLine->Object().SetActive(false);
        return;
    }
    m_secondLine->Initialize(m_secondLine->Object().GetInChildren<TextElement>(), std::move(getter));
}

}  // namespace Tandwick
