/*
 * Applies each frame's keystrokes to a decoded copy of the text while focused, then hands the
 * result to SetValue, which emits only on a change. The caret counts decoded characters, not
 * bytes. Show brings the label, placeholder, caret and sideways slide in line with the state.
 */
#include "Engine/Ui/Controls/TextInput.h"

#include "Engine/Input/Input.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(TextInput);

namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextInput::SetValue(std::string value) {
    if (value == m_value) {
        return;
    }
    m_value = std::move(value);
    Show();
    onValueChanged.Emit(m_value);
}

void TextInput::SetFocused(bool isFocused) {
    m_isFocused = isFocused;
    m_caretIndex = isFocused ? Unicode::Decode(m_value).size() : 0;
    // Restarts the blink, so the caret is visible as soon as editing starts.
    m_lastEditTime = Time::UnscaledNow();
    Show();
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(m_label->Object(), event.position);
    if (!point || !IsInteractable()) {
        return;
    }
    SetFocused(true);
    // SetFocused has just put the caret at the end, so this range covers every slot: "abc" has
    // four, 0 to 3. The slot nearest to the click wins, and the earlier one on a tie.
    m_caretIndex = std::ranges::min(std::views::iota(std::size_t{0}, m_caretIndex + 1), {}, [&](std::size_t index) {
        return std::abs(m_label->Layout().CaretBefore(index).min.x - point->x);
    });
}

void TextInput::OnEnable() {
    Control::OnEnable();
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    m_isFocused = false;
}

void TextInput::OnUpdate() {
    Control::OnUpdate();
    if (!m_isFocused) {
        return;
    }
    // Read before Enter is handled, so that onSubmit carries what was typed in the same frame.
    ReadKeyboard();
    const bool isSubmitted = Input::WasKeyPressed(Key::Enter);
    if (isSubmitted || Input::WasKeyPressed(Key::Escape) || (Input::WasPointerPressed() && !IsPressed()) ||
        !IsInteractable()) {
        Input::ConsumeKey(Key::Escape);
        SetFocused(false);
    }
    Show();
    // Emitted last, so a listener that focuses the field again is not undone by the lines above.
    if (isSubmitted) {
        onSubmit.Emit(m_value);
    }
}

void TextInput::ReadKeyboard() {
    std::u32string characters = Unicode::Decode(m_value);
    // SetValue leaves the caret alone, so shorter text set from code may leave it past the end,
    // where insert and erase would throw.
    m_caretIndex = std::min(m_caretIndex, characters.size());
    for (const Keystroke& stroke : Input::Keystrokes()) {
        m_lastEditTime = Time::UnscaledNow();
        if (stroke.key) {
            Edit(characters, *stroke.key);
        }
        for (const char32_t character : Unicode::Decode(stroke.text)) {
            Type(characters, character);
        }
    }
    SetValue(Unicode::Encode(characters));
}

void TextInput::Type(std::u32string& characters, char32_t character) {
    // Nothing may go in front of a minus: with "-5" and the caret at 0, digits and a second minus
    // are both refused.
    const bool isBeforeSign = m_caretIndex == 0 && characters.starts_with(U'-');
    const bool fitsNumber =
        !isBeforeSign && ((character >= U'0' && character <= U'9') || (character == U'-' && m_caretIndex == 0));
    // Without the number rule, characters below the space are dropped, which keeps tabs and line
    // breaks out.
    if (characters.size() < m_characterLimit && (m_wholeNumber ? fitsNumber : character >= U' ')) {
        characters.insert(m_caretIndex++, 1, character);
    }
}

void TextInput::Edit(std::u32string& characters, Key key) {
    if (key == Key::Backspace && m_caretIndex > 0) {
        characters.erase(--m_caretIndex, 1);
    } else if (key == Key::Delete) {
        // Needs no check at the end of the text, where erase removes nothing.
        characters.erase(m_caretIndex, 1);
    } else if (key == Key::Left && m_caretIndex > 0) {
        --m_caretIndex;
    } else if (key == Key::Right && m_caretIndex < characters.size()) {
        ++m_caretIndex;
    } else if (key == Key::Home || key == Key::End) {
        m_caretIndex = key == Key::Home ? 0 : characters.size();
    }
}

void TextInput::Show() {
    m_label->SetText(m_value);
    m_placeholder->SetActive(m_value.empty());
    // Shown for the first half of each blink period, counted from the last keystroke or change of
    // focus.
    m_caret->SetActive(m_isFocused &&
                       std::fmod(Time::UnscaledNow() - m_lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2);

    const Rect box = m_label->LocalRect();
    const float caretX =
        m_isFocused && !m_value.empty() ? m_label->Layout().CaretBefore(m_caretIndex).min.x : box.min.x;
    m_caret->SetLocalPosition(Vec2(caretX, box.Center().y));
    // With a right edge of 300, a caret at 350 slides the label by -50, and one at 120 leaves it
    // at 0.
    m_label->UiRect().SetAnchoredPosition({std::min(box.max.x - caretX, 0.0f), 0});
}

}  // namespace Tandwick
