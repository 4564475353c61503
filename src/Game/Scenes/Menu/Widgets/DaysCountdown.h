#pragma once

#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class LocalizedTextWithArguments;
class LocalizedTimeComponentWithFormat;

/// Counts down to a moment on the trusted clock: in days, and through the last day in smaller units.
class DaysCountdown final : public Component {
public:
    void Start(DateTime endDate);
    void Stop();

    /// Once for each start.
    BoundEvent<> TimeExpired;

private:
    void OnLateUpdate() override;
    void Show(TimeSpan remaining);
    void Write(TimeSpan remaining);

    /// What is seen of it. It is hidden while there is nothing to count.
    Ref<SceneObject> m_timerHolder;
    Ref<LocalizedTimeComponentWithFormat> m_twoUnitTimerComponent;
    Ref<LocalizedTextWithArguments> m_daysTimeComponent;

    std::optional<DateTime> m_endDate;
    std::optional<TimeSpan> m_lastDisplayedTime;

    COMPONENT(DaysCountdown, Component, (m_timerHolder, m_twoUnitTimerComponent, m_daysTimeComponent, TimeExpired))
};

}  // namespace Tandwick
