#pragma once

#include "Engine/Core/Math.h"

/// How slow and how unreliable the mock pretends to be. Each change is stored at once.
namespace Tandwick::LocalApiSettings {

bool simulateResponseDelay();
void SetSimulateResponseDelay(bool simulate);

bool simulateUnavailable();
void SetSimulateUnavailable(bool simulate);

/// The shortest and the longest delay, in seconds. Setting them puts them in order, and raises them to zero.
Vec2 minMaxFakeDelaySec();
void SetMinMaxFakeDelaySec(Vec2 range);

}  // namespace Tandwick::LocalApiSettings
