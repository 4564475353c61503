#pragma once

#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {

/// The configured events, by name and id, in configuration order.
using EventNames = std::vector<std::pair<std::string, int>>;

/// Reads them from the events configuration as it is packaged.
EventNames LoadEventNames();

/// A dropdown of event names that starts on the first one and writes the chosen event's id to `eventId`.
void EventDropdown(IContainer& page, const EventNames& events, int& eventId);
/// A dropdown of the ranks that starts on `rank` and writes the chosen one to it.
void RankDropdown(IContainer& page, EventRankTypeId& rank);

}  // namespace Tandwick
