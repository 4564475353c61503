/*
 * Creates the debug menu from a template, gives each page a section in it, and shows or hides the
 * whole. Build has to come first, since it sets the section that the other calls show, hide and
 * ask about.
 */
#include "Modules/DebugMenu/DebugMenuController.h"

#include "Modules/DebugMenu/UI/DefaultContainerRegistry.h"

namespace Tandwick {

REGISTER_COMPONENT(DebugMenuController);

void DebugMenuController::Build(std::vector<std::unique_ptr<ADebugMenu>> pages) {
    // Each section keeps a pointer to its page, so the pages are held here for as long as the menu
    // lives.
    m_menus = std::move(pages);
    MenuSection& selection = m_registry->debugMenuSection.Instantiate(m_container);
    selection.SetTitle("Debug");
    // The same handler as the debug button: the menu is open when its back button is pressed, so
    // the switch closes it.
    selection.onBack.Connect(*this, &DebugMenuController::OnDebugButtonPressed);
    m_selectionSection = selection.Object();
    SetDebugMenuShown(false);

    DefaultContainer container(selection, m_registry.Get());
    for (const auto& page : m_menus) {
        // One faulty page must not take away the tools for finding out why.
        LogExceptions(page->Name(), [&] { container.Section(*page); });
    }
}

void DebugMenuController::SetDebugMenuShown(bool shown) {
    m_selectionSection->SetActive(shown);
    if (m_background) {
        m_background->SetActive(shown);
    }
}

void DebugMenuController::SetDebugButtonVerticalAnchor(float value) {
    // Anchor and pivot move together, which keeps the button within its parent at both ends: at 0
    // its bottom edge is the reference point, at 1 its top edge. The horizontal placing is left
    // alone.
    RectTransform& button = *m_debugButton;
    button.SetAnchors({button.AnchorMin().x, value}, {button.AnchorMax().x, value});
    button.SetPivot({button.Pivot().x, value});
}

DebugMenuController& DebugMenuLoading::LoadDefaultDebugMenu(std::vector<std::unique_ptr<ADebugMenu>> pages) {
    DebugMenuController& menu = Template<DebugMenuController>("Debug/DefaultDebugMenu").Instantiate();
    menu.Object().MakePersistent();
    menu.Build(std::move(pages));
    return menu;
}

}  // namespace Tandwick
