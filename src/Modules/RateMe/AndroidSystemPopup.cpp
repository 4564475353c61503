/*
 * Gets a review from the store in two steps, request and then launch, turning a refusal at either
 * step, or a standard exception, into a logged false.
 */
#include "Modules/RateMe/AndroidSystemPopup.h"

#include "Engine/Core/Log.h"

namespace Tandwick {

Task<bool> AndroidSystemPopup::OpenAsync() {
    try {
        // Awaiting here, instead of handing the inner task on, keeps its exceptions inside this
        // try block.
        co_return co_await RequestAndLaunch();
    } catch (const std::exception& exception) {
        Log::Exception(exception, "the review flow");
    }
    co_return false;
}

Task<bool> AndroidSystemPopup::RequestAndLaunch() {
    const std::optional<ReviewInfo> reviewInfo = co_await m_reviewManager.RequestReviewFlow();
    if (!reviewInfo) {
        Log::Warning("There was an error REQUESTING the review flow");
        co_return false;
    }
    const bool launched = co_await m_reviewManager.LaunchReviewFlow(*reviewInfo);
    if (!launched) {
        Log::Warning("There was an error LAUNCHING the review flow");
    }
    co_return launched;
}

}  // namespace Tandwick
