/*
 * Plays the store's part in asking for a rating. Both flows first pass through ReachStore, which
 * makes the simulated journey and says whether it failed; only a launch that got through goes on
 * to the dialog.
 */
#include "Platform/StoreReview/ReviewManager.h"

#include "Platform/Dialogs/SystemDialog.h"
#include "Platform/JsonLinesFile.h"
#include "Platform/ServiceConditions.h"

namespace Tandwick {
namespace {

/// It answers with the number of stars, or 0 for none.
constexpr const char* kDialog = "Platform/StoreReviewDialog";

Task<bool> ReachStore() {
    // The failure is taken before the wait, so the outcome is settled at the call, and a failing
    // call travels as well.
    const bool fails = ServiceConditions::Get().TakeFailure(PlatformService::Review).has_value();
    co_await ServiceConditions::Get().Travel(PlatformService::Review);
    co_return !fails;
}

}  // namespace

Task<std::optional<ReviewInfo>> ReviewManager::RequestReviewFlow() {
    std::optional<ReviewInfo> reviewInfo;
    const bool reached = co_await ReachStore();
    if (reached) {
        reviewInfo.emplace();
    }
    co_return reviewInfo;
}

Task<bool> ReviewManager::LaunchReviewFlow(ReviewInfo) {
    const bool reached = co_await ReachStore();
    if (!reached) {
        co_return false;
    }
    const int stars = co_await SystemDialog::Ask(kDialog);
    // An answer of 0 writes nothing, yet the launch still returns true.
    if (stars > 0) {
        JsonLinesFile("reviews.jsonl").Append([&](JsonWriter& json) { json.Write("stars", stars); });
    }
    co_return true;
}

}  // namespace Tandwick
