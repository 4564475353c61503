#pragma once

#include "Engine/Core/TypeName.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/PersistentServices.h"

/// Installs the clock that the game goes by.
namespace Tandwick::ProtectedTimeHelpers {

/// Replaces the registered clock by a new one, which is neither synchronised nor announced.
template <std::derived_from<ProtectedTime> Clock>
Clock& SetNewProtectedTime() {
    if (ProtectedTime* old = Services::TryGet<ProtectedTime>()) {
        old->Object().Destroy();
    }
    return Services::AddPersistent<ProtectedTime, Clock>();
}

/// Installs and announces a clock that trusts the device.
void Disable();
/// Installs and announces a clock that is never protected.
void Unprotected();

}  // namespace Tandwick::ProtectedTimeHelpers
