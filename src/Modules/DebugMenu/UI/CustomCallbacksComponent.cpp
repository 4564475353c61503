/*
 * Passes the engine's steps on to m_logic, which Drive must set before the first of them.
 */
#include "Modules/DebugMenu/UI/CustomCallbacksComponent.h"

namespace Tandwick {

REGISTER_COMPONENT(CustomCallbacksComponent);

void CustomCallbacksComponent::OnStart() {
    m_logic->OnStart();
}

void CustomCallbacksComponent::OnUpdate() {
    m_logic->OnUpdate();
}

}  // namespace Tandwick
