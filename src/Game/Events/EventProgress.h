#pragma once

#include "Game/GameProgress/Events/LiveEventData.h"

/// The player's record of events and the trusted clock, as the screens and services read them to hand to the rules.
namespace Tandwick::EventProgress {

/// Ask again after a wait, as the player may have changed.
LiveEventData& Get();

DateTime Now();
bool IsClockTrusted();

}  // namespace Tandwick::EventProgress
