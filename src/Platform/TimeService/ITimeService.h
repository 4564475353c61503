#pragma once

#include <memory>

#include "Engine/Net/Http.h"
#include "Engine/Tasks/Task.h"

namespace Tandwick {

/// Tells the time by a clock that the player cannot set.
class ITimeService {
public:
    /// The server that --time-url names, or else the embedded service.
    static std::unique_ptr<ITimeService> Create();

    virtual ~ITimeService() = default;

    /// The body of a good reply is the Unix time in whole seconds, as decimal text.
    virtual Task<Http::Response> RequestTime() = 0;
};

}  // namespace Tandwick
