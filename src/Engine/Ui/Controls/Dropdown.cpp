/*
 * Keeps an index into a list of texts, and builds a new button for each text whenever the list
 * opens. The overlay's active state is the only record of being open, so Close hides the overlay
 * and destroys the buttons together. Choosing an item goes through SetValue, which updates the
 * caption and emits only if the index changed.
 */
#include "Engine/Ui/Controls/Dropdown.h"

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Layout/Layout.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(Dropdown);

namespace {

/// How far the open list is sorted above the canvas that the dropdown is on.
constexpr int kSortingLead = 1000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Items of an open list hold indices into the old options, so they go first.
    Close();
    m_options = std::move(options);
    // Fits the index to the new options without an event: with 3 options, 5 becomes 2.
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int index) {
    const int before = m_value;
    SetValueWithoutNotify(index);
    if (m_value != before) {
        onValueChanged.Emit(m_value);
    }
}

// With no options the index falls to 0 and the caption is blank; the earlier index is not
// remembered.
void Dropdown::SetValueWithoutNotify(int index) {
    m_value = m_options.empty() ? 0 : Clamp(index, 0, static_cast<int>(m_options.size()) - 1);
    m_caption->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::Open() {
    if (IsOpen() || m_options.empty()) {
        return;
    }
    const Canvas& nearest = *Object().GetInParents<Canvas>();
    const Canvas& under = nearest.overrideSorting ? nearest : nearest.RootCanvas();
    m_overlay->sortingLayer = under.sortingLayer;
    m_overlay->sortingOrder = under.sortingOrder + kSortingLead;
    m_overlay->Object().SetActive(true);

    for (int index = 0; index < std::ssize(m_options); ++index) {
        AddItem(index);
    }
    // Has to follow the loop, because the list's height is taken from its items.
    PlaceList();
    // Brings the chosen item towards view, 1 being the top: index 1 of 5 options gives 1 - 1/4 =
    // 0.75.
    m_list->SetVerticalNormalizedPosition(
        1 - InverseLerp(0, static_cast<float>(m_options.size() - 1), static_cast<float>(m_value)));
}

void Dropdown::Close() {
    m_overlay->Object().SetActive(false);
    m_list->content->Object().DestroyChildren();
}

void Dropdown::AddItem(int index) {
    Button& item = Instantiate(*m_item, m_list->content->Object());
    item.Object().SetName(m_options[index]);
    item.Object().SetActive(true);
    item.Object().GetInChildren<Text>()->SetText(m_options[index]);
    item.Object().FindInChildren("Chosen")->SetActive(index == m_value);
    item.onClick.Connect(item, [this, index] {
        // Closed before the value is set, so listeners to onValueChanged find the list shut.
        Close();
        SetValue(index);
    });
}

void Dropdown::PlaceList() {
    RectTransform& list = m_list->UiRect();
    Layout::Rebuild(list.Object());
    // What the list adds around its viewport. With a frame of 20 and a limit of 760, content of
    // 300 makes a list of 320, and content of 900 one of 760.
    const float frame = list.Size().y - m_list->Viewport().Size().y;
    list.SetHeight(std::min(m_list->content->Size().y + frame, m_maxListHeight));

    // In the lower half of the screen the list's bottom is pinned to its parent's top edge and it
    // opens upwards; otherwise its top is pinned to the bottom edge and it opens downwards.
    const float edge = ScreenRectOf(Object()).Center().y < Screen::Size().y / 2 ? 1 : 0;
    list.SetAnchors({0, edge}, {1, edge});
    list.SetPivot({0.5f, 1 - edge});
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        Open();
    }
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    SetValueWithoutNotify(m_value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnUpdate() {
    Control::OnUpdate();
    if (IsOpen() && Input::WasKeyPressed(Key::Escape)) {
        Input::ConsumeKey(Key::Escape);
        Close();
    }
}

}  // namespace Tandwick
