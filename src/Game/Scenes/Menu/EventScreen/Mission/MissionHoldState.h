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
    void SetEndTime(std::optional<DateTime> endTime);
    void UpdateTimeLeftText();

    Signal<> OnTimerStopped;

private:
    Ref<LocalizedTimeComponentWithFormat> m_timeComponent;

    std::optional<DateTime> m_endTime;

    COMPONENT(MissionHoldState, Component, (m_timeComponent))
};

}  // namespace Tandwick
