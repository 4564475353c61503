#pragma once

#include "Modules/RateMe/ASystemPopup.h"
#include "Platform/StoreReview/ReviewManager.h"

namespace Tandwick {

/// The store's own review dialog. Its errors are logged and never thrown.
class AndroidSystemPopup final : public ASystemPopup {
public:
    Task<bool> OpenAsync() override;

private:
    Task<bool> RequestAndLaunch();

    ReviewManager m_reviewManager;
};

}  // namespace Tandwick
