/*
 * Writes the getter's result into the text element on Initialize, on enabling and at each language
 * change while enabled.
 */
#include "Game/MoreLocalization/LocalizedDynamicText.h"

#include "Modules/Localization/Localization.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedDynamicText);

void LocalizedDynamicText::Initialize(Ref<TextElement> textElement, std::function<std::string()> getter) {
    m_textElement = textElement;
    m_getter = std::move(getter);
    Refresh();
}

void LocalizedDynamicText::Refresh() {
    // OnEnable may come before Initialize, and calling an empty std::function would throw.
    if (m_textElement && m_getter) {
        m_textElement->SetText(m_getter());
    }
}

void LocalizedDynamicText::OnEnable() {
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] { Refresh(); });
    Refresh();
}

}  // namespace Tandwick
