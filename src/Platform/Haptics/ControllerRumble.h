#pragma once

#include "Platform/Haptics/IRumbleDevice.h"

namespace Tandwick {

/// The motors of the first attached game controller that has any.
class ControllerRumble final : public IRumbleDevice {
public:
    ControllerRumble();
    ~ControllerRumble() override;

    bool IsAttached() override;
    void Rumble(float low, float high, std::chrono::milliseconds duration) override;

private:
    static constexpr int kNoController = -1;

    void FindController();

    int m_controllerId = kNoController;
    int m_controllersSeen = 0;
};

}  // namespace Tandwick
