#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Orvane/Records.h"

namespace Tandwick {

/// Remembers in which period of a board something was loaded, so that it is not taken for a later period's.
class PeriodStamp {
public:
    /// The default never runs out.
    PeriodStamp() = default;
    static PeriodStamp Now(const Orvane::BoardSchedule& schedule);

    bool IsOutdated() const;

private:
    Orvane::BoardSchedule m_schedule;
    std::optional<std::int64_t> m_periodStart;
};

}  // namespace Tandwick
