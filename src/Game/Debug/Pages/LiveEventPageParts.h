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

/// "Set one minute to end" and "Set 10 sec. to end", handed the end that they set after the press.
void SetEndButtons(IContainer& page, const std::function<void(DateTime end)>& setEnd);
/// Moves the end of what runs now by the page's `hours` and `minutes`, either way, or sets it as `SetEndButtons` does.
void EndControls(IContainer& page, int& hours, int& minutes, const std::function<void(TimeSpan)>& shift,
                 const std::function<void(DateTime end)>& setEnd);

}  // namespace Tandwick
