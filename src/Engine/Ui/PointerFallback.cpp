/*
 * Keeps the object in the event system's fallback list while enabled; enabling it again puts it
 * last.
 */
#include "Engine/Ui/PointerFallback.h"

#include "Engine/Ui/EventSystem.h"

namespace Tandwick {

REGISTER_COMPONENT(PointerFallback);

void PointerFallback::OnEnable() {
    EventSystem::Get().m_fallbacks.emplace_back(Object());
}

void PointerFallback::OnDisable() {
    std::erase(EventSystem::Get().m_fallbacks, Ref(Object()));
}

}  // namespace Tandwick
