/*
 * Keeps one button of a list selected and reports whether the candy's path is to be shared. A
 * click goes from the button to its switch's OnElementClicked and on to Select, which updates the
 * buttons and emits onChanged. The index is stored in the preferences on a click and read back at
 * the start.
 */
#include "Game/Scenes/Menu/ResultScreen/ShareableTypeSwitch.h"

#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Text.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(ShareableTypeSwitch);
REGISTER_COMPONENT(ShareableTypeButton);

namespace {

constexpr std::string_view kPreferenceKey = "selectedShareableType";

}  // namespace

void ShareableTypeSwitch::OnStart() {
    Select(Preferences::GetInt(kPreferenceKey));
}

void ShareableTypeSwitch::OnElementClicked(const ShareableTypeButton& button) {
    // Buttons are matched by address, and one that is not in the list changes nothing.
    const auto clicked = std::ranges::find(m_buttons, &button, [](const auto& each) { return each.Get(); });
    if (clicked != m_buttons.end()) {
        Select(static_cast<int>(clicked - m_buttons.begin()));
        Preferences::SetInt(kPreferenceKey, m_selected);
    }
}

void ShareableTypeSwitch::Select(int index) {
    m_selected = index;
    for (int i = 0; i < std::ssize(m_buttons); ++i) {
        m_buttons[i]->SetSelected(i == index);
    }
    onChanged.Emit(ShouldShareCandyPath());
}

void ShareableTypeButton::OnCreate() {
    if (!m_textComponent) {
        m_textComponent = Object().Get<LocalizedTextWithArguments>();
    }
}

void ShareableTypeButton::SetSelected(bool selected) {
    // An empty argument takes the tick out of the same localized text.
    m_textComponent->UpdateArguments(selected ? m_selectedArgument : std::string());
    m_textComponent->Object().Get<Text>()->color = selected ? m_selectedColor : m_notSelectedColor;
}

void ShareableTypeButton::OnClicked() {
    if (m_switch) {
        m_switch->OnElementClicked(*this);
    }
}

}  // namespace Tandwick
