#pragma once

#include <functional>

#include "Engine/Tasks/Task.h"

namespace Tandwick {

/// The wait while a notification is on show. A newer request that the notification takes in starts it again, with
/// the display time that the request brought.
class DisplayTimer {
public:
    void Restart() { m_restartRequested = true; }

    /// `seconds` is asked at every start, in scaled time.
    Task<> Wait(std::function<float()> seconds);

private:
    bool m_restartRequested = false;
};

}  // namespace Tandwick
