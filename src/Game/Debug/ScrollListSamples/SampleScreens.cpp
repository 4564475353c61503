/*
 * Drives a layouter by keyboard and wheel, while derived screens supply the rows through
 * CreateItems and CreateExtraItems. Rows live only as long as the list is shown: Show creates
 * them, and Hide takes them out and destroys them. Removal always has two steps, first from the
 * layouter and then the row's object.
 */
#include "Game/Debug/ScrollListSamples/SampleScreens.h"

#include <cctype>

#include "Engine/Input/Input.h"

namespace Tandwick {

REGISTER_COMPONENT(MainHUD);

namespace {

constexpr int kInsertionIndex = 10;
constexpr float kScrollSeconds = 1;

}  // namespace

void AControlScreen::Show() {
    AScreen::Show();
    // Appends to whatever the layouter holds, so a second Show without a Hide between them would
    // list the rows twice.
    m_layouter->AddItem(CreateItems());
}

void AControlScreen::Hide() {
    AScreen::Hide();
    RemoveAllItems();
}

void AControlScreen::OnUpdate() {
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // The unsigned type matters, because std::toupper is undefined for negative values, which
        // bytes outside ASCII can give as plain char. Upper-casing makes "q" and "Q" the same
        // command.
        for (const unsigned char letter : keystroke.text) {
            OnKey(static_cast<char>(std::toupper(letter)));
        }
    }
    // A notch of the wheel is spread over several frames, and only the first one counts.
    const float wheel = Input::ScrollDelta().y;
    // The exchange stores this frame's state and returns the last one. Wheel values of 1, 1, 0, 1
    // over four frames scroll on the first and the fourth, as the zero ends the first turn.
    if (std::exchange(m_wheelIsTurning, wheel != 0)) {
        return;
    }
    if (wheel < 0) {
        m_layouter->ScrollToPreviousItem(0, Ease::OutQuad);
    } else if (wheel > 0) {
        m_layouter->ScrollToNextItem(0, Ease::OutQuad);
    }
}

void AControlScreen::OnKey(char key) {
    const int count = static_cast<int>(m_layouter->allItems().size());
    switch (key) {
        case 'Q':
            return Add1ExtraItem();
        case 'W':
            return Insert1ExtraItem();
        case 'A':
            return Add10ExtraItem();
        case 'S':
            return Insert10ExtraItem();
        case 'E':
            return RemoveFirstItem(false);
        case 'R':
            return RemoveFirstItem(true);
        case 'T':
            return RemoveAllItems();
        case 'Z':
            return m_layouter->ScrollToPercent(0, kScrollSeconds, Ease::OutQuad);
        case 'X':
            return m_layouter->ScrollToPercent(0.5f, kScrollSeconds, Ease::OutQuad);
        case 'C':
            return m_layouter->ScrollToPercent(1, kScrollSeconds, Ease::OutQuad);
        case 'V':
            return m_layouter->ScrollToItemIndex(0, kScrollSeconds, Ease::OutQuad);
        case 'B':
            // With 300 rows this scrolls to index 150.
            return m_layouter->ScrollToItemIndex(count / 2, kScrollSeconds, Ease::OutQuad);
        case 'N':
            return m_layouter->ScrollToItemIndex(count - 1, kScrollSeconds, Ease::OutQuad);
        case 'O':
            return m_layouter->ScrollToPreviousItem(kScrollSeconds, Ease::OutExpo);
        case 'P':
            return m_layouter->ScrollToNextItem(kScrollSeconds, Ease::OutExpo);
    }
}

void AControlScreen::AddExtraItems(int count) {
    m_layouter->AddItem(CreateExtraItems(count, false));
}

void AControlScreen::InsertExtraItems(int count) {
    // Exactly 10 items are enough, since index 10 is then the end of the list.
    if (std::ssize(m_layouter->allItems()) < kInsertionIndex) {
        Log::Error("The list is too short to insert at index {}.", kInsertionIndex);
        return;
    }
    m_layouter->InsertItem(kInsertionIndex, CreateExtraItems(count, true));
}

void AControlScreen::RemoveFirstItem(bool byIndex) {
    if (m_layouter->allItems().empty()) {
        return;
    }
    // Held before the removal, because afterwards the front of the list is another item or none.
    const Ref<ScrollLayoutItem> first = m_layouter->allItems().front();
    // Both ways remove the same item and differ only in the layouter call they exercise. The
    // object is destroyed only if the layouter reports success.
    if (byIndex ? m_layouter->RemoveItemAt(0) : m_layouter->RemoveItem(first)) {
        first->Object().Destroy();
    }
}

void AControlScreen::RemoveAllItems() {
    // A copy, so that the rows can still be reached for destruction once the layouter has let go
    // of them.
    const Items items = m_layouter->allItems();
    m_layouter->RemoveAll();
    for (const Ref<ScrollLayoutItem>& item : items) {
        item->Object().Destroy();
    }
}

}  // namespace Tandwick
