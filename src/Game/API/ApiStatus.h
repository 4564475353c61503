#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace Tandwick {

/// How a service call ended. Failures are the platform's own negative codes, so unnamed values can occur.
enum class ApiStatus {
    Success = 0,

    InternalError = -1,
    PlatformNotInitialized = -2,
    PlayerNotSelected = -3,
    InterruptedByPlayerSwitch = -4,
    DiskAccess = -5,
    Timeout = -6,
    Network = -7,
    ServiceUnavailable = -8,
    NotSupported = -9,

    BlobNameNotFound = -1001,
    BlobLimitExceeded = -1002,
    BlobSizeLimitExceeded = -1003,
    BlobNameInvalid = -1004,

    ProfileRequestLimitExceeded = -2001,
    ProfileNotFound = -2002,
    ProfileUnavailable = -2003,
    PreferredLanguageInvalid = -2004,

    StatNameNotFound = -3001,
    StatValueNotFound = -3002,
    StatArchived = -3003,

    LeaderboardNotFound = -4001,
    LeaderboardNameInvalid = -4002,
    LeaderboardPlayerEntryNotFound = -4003,
    LeaderboardNonRecurring = -4004,
    LeaderboardVersionNotFound = -4005,

    AchievementNotFound = -5001,
    AchievementArchived = -5002,
};
BOOST_DESCRIBE_ENUM(ApiStatus, Success, InternalError, PlatformNotInitialized, PlayerNotSelected,
                    InterruptedByPlayerSwitch, DiskAccess, Timeout, Network, ServiceUnavailable, NotSupported,
                    BlobNameNotFound, BlobLimitExceeded, BlobSizeLimitExceeded, BlobNameInvalid,
                    ProfileRequestLimitExceeded, ProfileNotFound, ProfileUnavailable, PreferredLanguageInvalid,
                    StatNameNotFound, StatValueNotFound, StatArchived, LeaderboardNotFound, LeaderboardNameInvalid,
                    LeaderboardPlayerEntryNotFound, LeaderboardNonRecurring, LeaderboardVersionNotFound,
                    AchievementNotFound, AchievementArchived)

/// Its name, or its number when it has none.
std::string ToString(ApiStatus status);
/// Whether it tells of an outage, which may pass.
bool IsRetryable(ApiStatus status);

}  // namespace Tandwick
