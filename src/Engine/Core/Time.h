#pragma once

#include <cstdint>

#include "Engine/Core/Clock.h"

/// The frame's time, in seconds. Scaled values follow the global time scale.
namespace Tandwick::Time {

inline constexpr float kMaxDelta = 1.0f / 3.0f;

float Delta();
float UnscaledDelta();
/// The sums of the deltas so far: the same throughout a frame.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

/// The host's clocks, read at this moment.
double RealtimeSinceStartup();
Clock::WallTime DeviceNow();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// For the runtime, which begins each frame with it.
void BeginFrame(float unscaledDelta);

}  // namespace Tandwick::Time
