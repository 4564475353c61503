#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Task.h"

namespace Tandwick {

enum class PlatformService { Access, Profiles, Blobs, Stats, Leaderboards, Social, Time, Analytics, Review };
BOOST_DESCRIBE_ENUM(PlatformService, Access, Profiles, Blobs, Stats, Leaderboards, Social, Time, Analytics, Review)

/// How well the embedded services can be reached. They answer at once and never fail, until a script or a test that
/// wants to see the game on a bad connection says otherwise.
class ServiceConditions final : public System {
public:
    static ServiceConditions& Get() { return Runtime::Get<ServiceConditions>(); }

    void SetDelay(PlatformService service, float seconds) { m_delays[service] = seconds; }
    /// Fails the next `calls` calls with an error code, or all of them until Restore.
    void Fail(PlatformService service, int code, std::optional<int> calls = std::nullopt);
    /// Ends the service's delay and failure.
    void Restore(PlatformService service);

    /// The error code that a call made now must fail with, if any.
    std::optional<int> TakeFailure(PlatformService service);
    /// The time that a reply takes: until the next frame at least.
    Task<> Travel(PlatformService service);

    /// The time as the services know it.
    DateTime Now() const { return DateTime::UtcNow() - m_deviceClockLead; }
    /// Makes the device's clock wrong by so much.
    void SetDeviceClockLead(TimeSpan lead) { m_deviceClockLead = lead; }

private:
    struct Failure {
        int code = 0;
        std::optional<int> callsLeft;
    };

    std::map<PlatformService, float> m_delays;
    std::map<PlatformService, Failure> m_failures;
    TimeSpan m_deviceClockLead;
};

}  // namespace Tandwick
