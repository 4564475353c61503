/*
 * Waits out a display time that Restart can begin again from zero.
 */
#include "Game/Scenes/Gameplay/Notifications/DisplayTimer.h"

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {

Task<> DisplayTimer::Wait(std::function<float()> seconds) {
    do {
        m_restartRequested = false;
        const double since = Time::Now();
        // The time is read at each check, so a changed duration counts even without a restart.
        co_await Until([this, since, &seconds] { return m_restartRequested || Time::Now() - since >= seconds(); });
    } while (m_restartRequested);
}

}  // namespace Tandwick
