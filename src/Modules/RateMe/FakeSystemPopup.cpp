/*
 * Holds an instance of the template until its Close is called, then answers true whatever the
 * player did.
 */
#include "Modules/RateMe/FakeSystemPopup.h"

#include "Platform/Dialogs/ScopedPopup.h"

namespace Tandwick {

using RateMeInGamePopup = RateMe::InGamePopup;
REGISTER_COMPONENT(RateMeInGamePopup);

Task<bool> FakeSystemPopup::OpenAsync() {
    const ScopedPopup instance(m_template);
    co_await instance->OpenAsync();
    co_return true;
}

}  // namespace Tandwick
