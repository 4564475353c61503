#pragma once

#include "Engine/Calendar/DateTime.h"

/// The trusted clock, as the screens and services read it to hand to the rules.
namespace Tandwick::EventProgress {

DateTime Now();
bool IsClockTrusted();

}  // namespace Tandwick::EventProgress
