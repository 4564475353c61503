#pragma once

#include <optional>

#include "Engine/Tasks/Task.h"

namespace Tandwick {

/// The store's leave to ask for a review.
struct ReviewInfo {};

/// The store's review service. The rating is taken in a dialog and kept in reviews.jsonl in the data folder.
class ReviewManager {
public:
    /// None on an error.
    Task<std::optional<ReviewInfo>> RequestReviewFlow();
    /// Ends when the dialog closes. False on an error; it never tells whether a rating was given.
    Task<bool> LaunchReviewFlow(ReviewInfo reviewInfo);
};

}  // namespace Tandwick
