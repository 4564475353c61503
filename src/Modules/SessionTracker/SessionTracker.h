#pragma once

#include "Engine/Core/Signal.h"

namespace Tandwick {

/// The game has started, or has come back after a long time in the background.
struct OnNewSessionStarted {};

/// The game goes to the background, or is about to end.
struct OnApplicationPaused {};

/// Announces pauses and new sessions on the event bus. Making it starts the first session.
class SessionTracker {
public:
    SessionTracker();

private:
    void OnPauseChanged(bool paused);
    void OnSessionStarted();

    /// In real seconds since start-up.
    double m_lastAppPauseTime = 0.0;
    Subscription m_onPauseChanged;
};

}  // namespace Tandwick
