#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"

namespace Tandwick {

/// Wastes time in every frame, to show how the game behaves on a slow machine.
class FramesSlowdown final : public System {
public:
    static FramesSlowdown& Instance() { return Runtime::Get<FramesSlowdown>(); }
    static void SetFrames(int frames) { Instance().frames = frames; }

    void OnPhase(FramePhase phase) override;

    /// Rounds of the busy loop.
    int frames = 0;

private:
    /// Its own, so that slowing the game down does not change what happens in it.
    RandomGenerator m_random;
    float m_randomStuff = 0.0f;
};

}  // namespace Tandwick
