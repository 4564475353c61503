#pragma once

#include "Engine/Scene/Component.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Text;
class Toggle;

/// Shows a switch's name and state, "Haptics: On", fading the text when the state changes.
class OptionsToggleState final : public Component {
public:
    bool value() const { return m_value.value_or(false); }
    void SetValue(bool state);

private:
    void OnStart() override;
    void UpdateText();
    Task<> AnimateUpdateText();
    std::string RenderText() const;

    TextId m_nameIdenfitier;
    Ref<Text> m_text;
    /// A picture of the state; the row itself takes the presses.
    Ref<Toggle> m_switch;
    float m_textFadeDuration = 0.08f;
    std::optional<bool> m_value;
    TaskHandle m_changeTextRoutine;

    COMPONENT(OptionsToggleState, Component, (m_nameIdenfitier, m_text, m_switch, m_textFadeDuration))
};

}  // namespace Tandwick
