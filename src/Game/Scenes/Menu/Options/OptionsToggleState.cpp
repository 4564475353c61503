/*
 * Keeps a row's label and its switch in step with one boolean. The first SetValue writes the label
 * at once, a later change fades it, and a new language rewrites it through UpdateText.
 */
#include "Game/Scenes/Menu/Options/OptionsToggleState.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {

REGISTER_COMPONENT(OptionsToggleState);

void OptionsToggleState::OnStart() {
    Localization::onLanguageChanged().Connect(*this, &OptionsToggleState::UpdateText);
    UpdateText();
}

void OptionsToggleState::SetValue(bool state) {
    const std::optional<bool> previous = std::exchange(m_value, state);
    m_switch->SetIsOnWithoutNotify(state);
    if (!previous) {
        UpdateText();
    } else if (*previous != state) {
        m_changeTextRoutine = Run(AnimateUpdateText());
    }
}

void OptionsToggleState::UpdateText() {
    // Both the routine and its tween are stopped first, or a fade under way would go on changing
    // the alpha set to full below.
    m_changeTextRoutine.Cancel();
    Tweens::Kill(m_text);
    m_text->color.a = 1.0f;
    m_text->text = RenderText();
}

Task<> OptionsToggleState::AnimateUpdateText() {
    Tweens::Kill(m_text);
    co_await Tweens::Fade(m_text, 0.0f, m_textFadeDuration).SetEase(Ease::Linear);
    // Swapped while the label is fully transparent, so the change of words is not seen.
    m_text->text = RenderText();
    Tweens::Fade(m_text, 1.0f, m_textFadeDuration).SetEase(Ease::Linear);
}

std::string OptionsToggleState::RenderText() const {
    return fmt::format("{0}: {1}", Localization::GetTranslation(m_nameIdenfitier),
                       Localization::GetTranslation(value() ? "OPTIONS_TOGGLE_ON" : "OPTIONS_TOGGLE_OFF"));
}

}  // namespace Tandwick
