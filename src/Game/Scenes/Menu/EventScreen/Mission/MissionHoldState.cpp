#include "Game/Scenes/Menu/EventScreen/Mission/MissionHoldState.h"

#include "Game/MoreLocalization/LocalizedTimeComponentWithFormat.h"
#include "Game/MoreLocalization/TimeSpanExtensions.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(MissionHoldState);

void MissionHoldState::SetEndTime(std::optional<DateTime> endTime) {
    m_endTime = endTime;
    m_timeComponent->Object().SetActive(endTime.has_value());
    if (endTime) {
        m_timeComponent->SetTime(*endTime - Services::Get<ProtectedTime>().UtcNow());
    }
}

void MissionHoldState::UpdateTimeLeftText() {
    if (!m_endTime) {
        return;
    }
    const TimeSpan remaining = *m_endTime - Services::Get<ProtectedTime>().UtcNow();
    if (remaining <= TimeSpan()) {
        SetEndTime(std::nullopt);
        OnTimerStopped.Emit();
    } else if (TimeSpanExtensions::ShouldUpdateTime(remaining, m_timeComponent->time(),
                                                    m_timeComponent->maxComponents())) {
        m_timeComponent->SetTime(remaining);
    }
}

}  // namespace Tandwick
