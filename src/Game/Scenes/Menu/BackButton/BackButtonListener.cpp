/*
 * Collects the enabled back buttons and, when Escape is pressed, offers the press to them in order
 * until one accepts it. Hierarchy order is restored lazily, at the first update after a change to
 * the list.
 */
#include "Game/Scenes/Menu/BackButton/BackButtonListener.h"

#include "Engine/Input/Input.h"
#include "Game/Scenes/Menu/BackButton/BackButton.h"
#include "Modules/Utility/HierarchicalSorting.h"

namespace Tandwick {

REGISTER_COMPONENT(BackButtonListener);

void BackButtonListener::Add(Ref<BackButton> button) {
    if (button) {
        // Keeps a button from being listed twice, and also marks the list for sorting.
        Remove(button);
        m_buttons.push_back(button);
    }
}

void BackButtonListener::Remove(Ref<BackButton> button) {
    std::erase(m_buttons, button);
    m_needSorting = true;
}

void BackButtonListener::OnUpdate() {
    if (std::exchange(m_needSorting, false)) {
        HierarchicalSorting::SortByHierarchyInPlace(m_buttons, true);
    }
    if (!Input::WasKeyPressed(Key::Escape)) {
        return;
    }
    // A copy, because a pressed button may disable itself or others and so change m_buttons during
    // the loop.
    std::vector<Ref<BackButton>> bestFirst = m_buttons;
    // Stable, so that buttons of equal priority keep their hierarchy order.
    std::ranges::stable_sort(bestFirst, std::greater(),
                             [](const Ref<BackButton>& button) { return button->priority(); });
    for (const Ref<BackButton>& button : bestFirst) {
        if (button->OnBackButtonPressed()) {
            return;
        }
    }
}

}  // namespace Tandwick
