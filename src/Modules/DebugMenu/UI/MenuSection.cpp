/*
 * Forwards a panel's enabling, updates and disabling to the debug page attached to it, if there is
 * one.
 */
#include "Modules/DebugMenu/UI/MenuSection.h"

#include "Engine/Text/Text.h"
#include "Modules/DebugMenu/ADebugMenu.h"

namespace Tandwick {

REGISTER_COMPONENT(MenuSection);

void MenuSection::SetTitle(const std::string& title) {
    // The scene object takes the title as its name too.
    Object().SetName(title);
    m_title->text = title;
}

void MenuSection::OnEnable() {
    if (debugMenu) {
        debugMenu->OnShown();
        debugMenu->OnShownChanged(true);
    }
}

void MenuSection::OnUpdate() {
    if (debugMenu) {
        debugMenu->OnFrame();
    }
}

void MenuSection::OnDisable() {
    if (debugMenu) {
        // Mirrors OnEnable: the change is told before OnHidden, but after OnShown.
        debugMenu->OnShownChanged(false);
        debugMenu->OnHidden();
    }
}

}  // namespace Tandwick
