#pragma once

#include "Platform/TimeService/ITimeService.h"

namespace Tandwick {

/// Answers from the system's clock, so that the game plays without a network.
class EmbeddedTimeService final : public ITimeService {
public:
    Task<Http::Response> RequestTime() override;
};

}  // namespace Tandwick
