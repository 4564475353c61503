/*
 * Keeps a virtual camera in the shared set of enabled ones for as long as it is enabled.
 */
#include "Engine/Graphics/VirtualCamera.h"

#include "Engine/Graphics/EnabledSet.h"

namespace Tandwick {

REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::OnEnable() {
    EnabledSet<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    EnabledSet<VirtualCamera>::Remove(*this);
}

}  // namespace Tandwick
