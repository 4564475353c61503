#pragma once

#include <cstdint>

#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

/// Takes the time from the time service and carries it forward on the steady clock. Until the service has answered it
/// does the same with the device's time, and is not protected.
class ServerProtectedTime final : public ProtectedTime {
public:
    /// The device's time is the first sync point, taken as the clock is made, so there is no moment at which it has
    /// nothing to count from.
    ServerProtectedTime() { InvalidateProtection(); }

    DateTime UtcNow() const override { return m_syncPoint.utcTime + SinceSync(); }
    bool isProtected() const override { return m_syncPoint.isServerTime; }
    void InvalidateProtection() override;
    /// Does nothing while a request is under way.
    void SynchroniseTime() override;

    bool isRequesting() const { return m_requesting; }
    bool isSynchronising() const override { return m_requesting; }
    /// Takes the time from the body of a reply, unless that is no possible time.
    void AcceptReply(std::string_view body);
    /// A reply of an earlier time is refused. The game sets the day its calendar begins.
    void SetEarliestTime(DateTime earliest) { m_earliestTime = earliest; }
    void SetServerUtcTimeMs(std::int64_t unixMilliseconds);
    /// False once the last synchronisation is an hour old, or the device's clock has jumped since, as it seems to do
    /// when the machine sleeps and the steady clock stands still.
    bool IsReliable() const;

private:
    /// What three clocks read at one moment.
    struct SyncPoint {
        DateTime utcTime;
        TimeSpan steadyTime;
        bool isServerTime = false;
        DateTime localSystemTime;
    };

    TimeSpan SinceSync() const;
    Task<> SynchroniseServerTime();
    Task<> AskTimeService();

    SyncPoint m_syncPoint;
    DateTime m_earliestTime = DateTime::FromUnixSeconds(1);
    bool m_requesting = false;
};

}  // namespace Tandwick
