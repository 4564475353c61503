#pragma once

namespace Tandwick {

/// The current player's switch for haptics.
class IHapticManager {
public:
    virtual ~IHapticManager() = default;

    virtual bool hapticsEnabled() const = 0;
    /// Saves the choice, even on a device that cannot follow it.
    virtual void SetHapticsEnabled(bool enabled) = 0;
};

}  // namespace Tandwick
