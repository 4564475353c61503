/*
 * Keeps the frame's time in a system of the runtime: BeginFrame advances it, and the getters
 * return what it left. Real and wall time bypass that state and ask the clock in the runtime's
 * settings.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"

namespace Tandwick::Time {
namespace {

struct FrameTime final : System {
    float scale = 1.0f;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double now = 0.0;
    double unscaledNow = 0.0;
    std::int64_t frameCount = 0;
};

FrameTime& State() {
    return Runtime::Get<FrameTime>();
}

}  // namespace

float Delta() {
    return State().delta;
}

float UnscaledDelta() {
    return State().unscaledDelta;
}

double Now() {
    return State().now;
}

double UnscaledNow() {
    return State().unscaledNow;
}

std::int64_t FrameCount() {
    return State().frameCount;
}

double RealtimeSinceStartup() {
    return Runtime::Settings().clock->Elapsed();
}

Clock::WallTime DeviceNow() {
    return Runtime::Settings().clock->Wall();
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    // A negative scale would make the scaled time run backwards; 0 stops it while unscaled time
    // goes on.
    State().scale = std::max(scale, 0.0f);
}

void BeginFrame(float unscaledDelta) {
    FrameTime& time = State();
    // A long stall counts as a third of a second at most: after 2 seconds at scale 0.5, delta is a
    // sixth.
    time.unscaledDelta = std::clamp(unscaledDelta, 0.0f, kMaxDelta);
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frameCount;
}

}  // namespace Tandwick::Time
