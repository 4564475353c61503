/*
 * Asks a group's condition in every update and shows or hides the group accordingly.
 */
#include "Modules/DebugMenu/UI/EmptyContainer.h"

#include "Engine/Ui/Layout/LayoutElement.h"

namespace Tandwick {

REGISTER_COMPONENT(EmptyContainer);
REGISTER_COMPONENT(EmptyContainerIf);

void EmptyContainerIf::OnUpdate() {
    const bool holds = condition();
    // Switches off content alone, so that this component goes on asking.
    content->SetActive(holds);
    m_layoutElement->ignoreLayout = !holds;
}

}  // namespace Tandwick
