#pragma once

#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class LocalizedTimeComponentWithFormat;

/// Counts down to the next mission.
class MissionHoldState final : public Component {
public:
    /// Without one, no time is shown.
    void SetEndTime(std::optional<DateTime> endTime, DateTime now);
    /// Says whether the wait has just ended, after which no time is shown.
    bool UpdateTimeLeftText(DateTime now);

private:
    Ref<LocalizedTimeComponentWithFormat> m_timeComponent;

    std::optional<DateTime> m_endTime;

    COMPONENT(MissionHoldState, Component, (m_timeComponent))
};

}  // namespace Tandwick
