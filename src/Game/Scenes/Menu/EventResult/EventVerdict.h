#pragma once

#include "Game/Events/EventResult.h"
#include "Game/GameProgress/Events/LiveEventData.h"

namespace Tandwick {

class EventsConfig;

/// What a result means for a player who may hold the event's badge from an earlier round.
struct EventVerdict {
    enum class Award { BadgeAndRibbon, Ribbon, Badge, Nothing };

    static EventVerdict Of(const EventResultData& result, const std::optional<EventBadgeData>& previousBadge,
                           const EventsConfig& config);

    Award award = Award::Nothing;
    /// The better of the new rank and the old.
    EventRankTypeId rank = EventRankTypeId::Bronze;
    /// From 1 to 100.
    int percent = 100;
    /// The better of the new place and the old; 0 when the new one earns no ribbon.
    int ribbonPlace = 0;

    bool operator==(const EventVerdict&) const = default;
};

}  // namespace Tandwick
