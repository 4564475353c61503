/*
 * Passes knocks from the feedback effects to a rumble device. The receiver component and the free
 * functions share one HapticState: the component switches receiving on and off, SetDevice replaces
 * the device, and PlayEmphasis needs both.
 */
#include "Platform/Haptics/Haptics.h"

#include "Engine/Animation/FeedbackEffects.h"
#include "Platform/Haptics/ControllerRumble.h"
#include "Platform/Haptics/HapticReceiver.h"

namespace Tandwick {
namespace {

constexpr std::chrono::milliseconds kEmphasisDuration{40};

struct HapticState final : System {
    // Stays null in a run that is not interactive, until SetDevice supplies one.
    std::shared_ptr<IRumbleDevice> device =
        Runtime::Settings().isInteractive ? std::make_shared<ControllerRumble>() : nullptr;
    bool isReceiving = false;
};

}  // namespace

REGISTER_COMPONENT(HapticReceiver);

void HapticReceiver::OnEnable() {
    Runtime::Get<HapticState>().isReceiving = true;
    WhileEnabled().Keep(Feedback::Haptic::OnKnock().Connect(Haptics::PlayEmphasis));
}

void HapticReceiver::OnDisable() {
    Runtime::Get<HapticState>().isReceiving = false;
}

void Haptics::SetDevice(std::shared_ptr<IRumbleDevice> device) {
    Runtime::Get<HapticState>().device = std::move(device);
}

bool Haptics::IsSupported() {
    const auto& device = Runtime::Get<HapticState>().device;
    // Does not look at isReceiving, so this can be true while knocks are still dropped.
    return device && device->IsAttached();
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    const HapticState& state = Runtime::Get<HapticState>();
    if (state.isReceiving && state.device) {
        // Frequency shares the amplitude out between the motors: 0.8 at 0.25 gives 0.2 high and
        // 0.6 low, which add up to 0.8 again.
        const float high = Clamp01(amplitude) * Clamp01(frequency);
        state.device->Rumble(Clamp01(amplitude) - high, high, kEmphasisDuration);
    }
}

}  // namespace Tandwick
