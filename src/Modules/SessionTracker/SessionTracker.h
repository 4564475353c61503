#pragma once

#include "Engine/Core/Signal.h"

namespace Tandwick {

/// The game goes to the background, or is about to end.
struct OnApplicationPaused {};

/// Announces the application's pauses on the event bus.
class SessionTracker {
public:
    SessionTracker();

private:
    Subscription m_onPauseChanged;
};

}  // namespace Tandwick
