#pragma once

#include <vector>

namespace Tandwick {

struct ShareableInfo;

/// When things happen in the replay of a recording, in replay time.
struct ReplayTimeline {
    /// The flight is over, and the mascot cheers.
    float glumphBounceTime = 0.0f;
    float finishTime = 0.0f;
    /// For each star, when its mark appears: a tick as it is collected, or a cross after the flight.
    std::vector<float> markTimes{};

    static ReplayTimeline Of(const ShareableInfo& info, float firstCrossDelay, float nextCrossDelay);
};

}  // namespace Tandwick
