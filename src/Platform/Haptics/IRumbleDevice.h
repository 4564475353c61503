#pragma once

#include <chrono>
#include <memory>

namespace Tandwick {

/// A pair of motors: a heavy, slow one and a light, fast one.
class IRumbleDevice {
public:
    virtual ~IRumbleDevice() = default;

    virtual bool IsAttached() = 0;
    /// The strengths go from 0 to 1.
    virtual void Rumble(float low, float high, std::chrono::milliseconds duration) = 0;
};

namespace Haptics {

/// Takes the place of the game controller, which is only looked for when a person is playing.
void SetDevice(std::shared_ptr<IRumbleDevice> device);

}  // namespace Haptics
}  // namespace Tandwick
