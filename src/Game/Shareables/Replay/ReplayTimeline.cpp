/*
 * Derives the replay's key times from the recording, with crosses for missed stars following the
 * flight one by one.
 */
#include "Game/Shareables/Replay/ReplayTimeline.h"

#include <algorithm>

#include "Game/Shareables/ShareableInfo.h"

namespace Tandwick {

namespace {

// The later of the last collected star and the last path point, or 0 without either.
float EndOfFlight(const ShareableInfo& info) {
    float end = 0.0f;
    for (const StarInfo& star : info.starsInfo) {
        if (star.collected()) {
            end = std::max(end, star.time);
        }
    }
    for (const CandyPath& path : info.candyPaths) {
        if (!path.empty()) {
            end = std::max(end, path.back().time);
        }
    }
    return end;
}

}  // namespace

ReplayTimeline ReplayTimeline::Of(const ShareableInfo& info, float firstCrossDelay, float nextCrossDelay) {
    const float flightEnd = EndOfFlight(info);
    ReplayTimeline timeline{.glumphBounceTime = flightEnd, .finishTime = flightEnd};
    float crossTime = flightEnd + firstCrossDelay;
    // Marks keep the order of starsInfo, since they are looked up by index. With a flight end of
    // 4, delays of 1 and 0.3 and two missed stars, the crosses come at 5 and 5.3, and 5.3 is the
    // finish.
    for (const StarInfo& star : info.starsInfo) {
        timeline.markTimes.push_back(star.collected() ? star.time : crossTime);
        if (!star.collected()) {
            timeline.finishTime = crossTime;
            crossTime += nextCrossDelay;
        }
    }
    return timeline;
}

}  // namespace Tandwick
