#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/describe/enum.hpp>

#include "Engine/Tasks/Task.h"

namespace Tandwick {

/// Something that happened in the game, with named parameters in the order they were added.
struct AnalyticsEvent {
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;
};

enum class AnalyticsServiceState { Uninitialized, Initializing, Initialized };
BOOST_DESCRIBE_ENUM(AnalyticsServiceState, Uninitialized, Initializing, Initialized)

/// Where analytics events go.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Completes on a later frame, in the state Initialized or, after a failure, Uninitialized.
    virtual Task<> Initialize(std::string environment) = 0;
    virtual AnalyticsServiceState state() const = 0;

    virtual void SetExternalUserId(std::string id) = 0;
    virtual const std::string& externalUserId() const = 0;

    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    /// Drops the event unless data is being collected.
    virtual void RecordEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace Tandwick
