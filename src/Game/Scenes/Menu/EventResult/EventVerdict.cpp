/*
 * Compares a result with the badge already held and decides which rank and ribbon to show and what
 * was newly won.
 */
#include "Game/Scenes/Menu/EventResult/EventVerdict.h"

#include <algorithm>
#include <cmath>

#include "Game/Events/EventsConfig.h"

namespace Tandwick {

EventVerdict EventVerdict::Of(const EventResultData& result, const std::optional<EventBadgeData>& previousBadge,
                              const EventsConfig& config) {
    const EventRankTypeId newRank = config.GetRankTypeId(result.Percent);
    // A tie counts as kept, so earning the same rank again brings no new badge.
    const bool isPreviousBetterOrSame = previousBadge && previousBadge->typeId >= newRank;
    const int place = result.playerEntry.place;
    const int previousPlace = previousBadge ? previousBadge->finishPlace : 0;
    const bool isTop = place >= 1 && place <= EventsConfig::kRibbonPlaces;
    const bool isBestPlace = previousPlace < 1 || place < previousPlace;

    EventVerdict verdict;
    verdict.rank = isPreviousBetterOrSame ? previousBadge->typeId : newRank;
    // Rounds up: 0.2 becomes 1 and 12.1 becomes 13.
    verdict.percent = std::clamp(static_cast<int>(std::ceil(result.Percent)), 1, 100);
    if (isTop) {
        // Second place after an earlier first keeps ribbon 1, and without a better rank the award
        // is then Nothing.
        verdict.ribbonPlace = isBestPlace ? place : previousPlace;
    }
    if (isPreviousBetterOrSame) {
        verdict.award = isTop && isBestPlace ? Award::Ribbon : Award::Nothing;
    } else {
        verdict.award = isTop ? Award::BadgeAndRibbon : Award::Badge;
    }
    return verdict;
}

}  // namespace Tandwick
