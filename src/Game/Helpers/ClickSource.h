#pragma once

#include "Engine/Core/Signal.h"

namespace Tandwick {

/// A button of any kind, for whatever follows its clicks without knowing the kind: its sound, or a lesson that
/// presses it for the player.
class IClickSource {
public:
    virtual Signal<>& ClickSignal() = 0;

protected:
    ~IClickSource() = default;
};

}  // namespace Tandwick
