#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Text/TextElement.h"

namespace Tandwick {

/// Shows whatever a function returns, and asks it again whenever the language changes.
class LocalizedDynamicText final : public Component {
public:
    void Initialize(Ref<TextElement> textElement, std::function<std::string()> getter);
    void Refresh();

private:
    void OnEnable() override;

    Ref<TextElement> m_textElement;
    std::function<std::string()> m_getter;

    COMPONENT(LocalizedDynamicText, Component, ())
};

}  // namespace Tandwick
