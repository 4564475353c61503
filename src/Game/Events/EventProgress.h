#pragma once

#include "Game/GameProgress/Events/LiveEventData.h"

/// The way from the managers of events, missions and quests to the player's record and to the trusted clock.
namespace Tandwick::EventProgress {

/// Ask again after a wait, as the player may have changed.
LiveEventData& Get();
void Commit();

DateTime Now();
bool IsClockTrusted();

/// Gives an event a badge of at least this rank, received now, and says whether it is new or better than before.
bool RaiseBadge(std::optional<LiveEventData::Badges>& badges, int eventId, EventRankTypeId rank);

}  // namespace Tandwick::EventProgress
