#pragma once

#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Control.h"

namespace Tandwick {

enum class Key;

/// One line of text to type into. A click starts the editing; Enter, Escape or a press elsewhere ends it.
class TextInput final : public Control {
public:
    BoundEvent<const std::string&> onValueChanged;
    /// Enter was pressed.
    BoundEvent<const std::string&> onSubmit;

    const std::string& Value() const { return m_value; }
    void SetValue(std::string value);

    bool IsFocused() const { return m_isFocused; }
    void SetFocused(bool isFocused);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Early, to take the back key before anything else sees it.
    int UpdateOrder() const override { return -100; }

    void ReadKeyboard();
    void Type(std::u32string& characters, char32_t character);
    void Edit(std::u32string& characters, Key key);
    void Show();

    std::string m_value;
    std::size_t m_characterLimit = 200;
    /// Takes only digits, and a minus at the start.
    bool m_wholeNumber = false;

    /// Left-aligned and unwrapped. It is slid sideways within its parent to keep the caret in view.
    Ref<Text> m_label;
    Ref<SceneObject> m_placeholder;
    /// A child of the label.
    Ref<SceneObject> m_caret;

    bool m_isFocused = false;
    /// In characters.
    std::size_t m_caretIndex = 0;
    double m_lastEditTime = 0;

    COMPONENT(TextInput, Control,
              (m_value, m_characterLimit, m_wholeNumber, m_label, m_placeholder, m_caret, onValueChanged, onSubmit),
              (SetValue))
};

}  // namespace Tandwick
