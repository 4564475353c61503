#pragma once

#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Game/Scenes/Shared/Tooltips/Tooltip.h"

namespace Tandwick {

class LocalizedTimeComponentWithFormat;

/// A bubble that can count down to a moment on the trusted clock.
class TooltipWithTimer : public Tooltip {
public:
    /// Shows the countdown and starts it.
    void SetEndTime(DateTime endTime);
    void SetHeader(std::string header);

private:
    void OnLateUpdate() override;

    void CountDown();

    Ref<LocalizedTimeComponentWithFormat> m_timeComponent;
    Ref<Text> m_timerHeader;
    /// Holds those two, and is hidden until there is something to count.
    Ref<SceneObject> m_timerSection;

    DateTime m_endTime;
    std::optional<TimeSpan> m_lastDisplayedTime;
    bool m_timerStopped = true;

    COMPONENT(TooltipWithTimer, Tooltip, (m_timeComponent, m_timerHeader, m_timerSection))
};

}  // namespace Tandwick
