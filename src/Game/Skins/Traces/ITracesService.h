#pragma once

#include <string>
#include <string_view>

namespace Tandwick {

/// The trace skins that the player has earned, and the one they use. Each change is committed.
class ITracesService {
public:
    /// Everybody has this one.
    static constexpr std::string_view kDefaultTraceId = "default";

    virtual ~ITracesService() = default;

    virtual std::string GetCurrentTraceId() const = 0;
    /// An id that the catalogue lacks means the default. Whether it is unlocked is the caller's concern.
    virtual void SetCurrentTraceId(std::string_view traceId) = 0;
    virtual bool IsUnlocked(std::string_view traceId) const = 0;
    /// Whether it was locked until now.
    virtual bool UnlockTrace(std::string_view traceId) = 0;
};

}  // namespace Tandwick
