/*
 * Shows the time left until an end date, checking the clock every late update while a date is set.
 * The text is rewritten only when the displayed value would change. When the time runs out, the
 * countdown stops itself and then reports it.
 */
#include "Game/Scenes/Menu/Widgets/DaysCountdown.h"

#include "Game/MoreLocalization/LocalizedTimeComponentWithFormat.h"
#include "Game/MoreLocalization/TimeSpanExtensions.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(DaysCountdown);

void DaysCountdown::Start(DateTime endDate) {
    m_endDate = endDate;
    // Forgetting the last value forces the first write, even if the new countdown begins close to
    // where the old one stood.
    m_lastDisplayedTime.reset();
    Show(endDate - Services::Get<ProtectedTime>().UtcNow());
}

void DaysCountdown::Stop() {
    m_endDate.reset();
    m_timerHolder->SetActive(false);
}

void DaysCountdown::OnLateUpdate() {
    if (!m_endDate) {
        return;
    }
    // Not kept from Start: the debug tools may replace the trusted clock while the countdown runs.
    const TimeSpan remaining = *m_endDate - Services::Get<ProtectedTime>().UtcNow();
    Show(remaining);
    if (remaining <= TimeSpan()) {
        // Stopping comes before the event, so a listener may start a new countdown; the other way
        // round, its end date would be cleared at once.
        Stop();
        TimeExpired.Emit();
    }
}

void DaysCountdown::Show(TimeSpan remaining) {
    const bool showsDays = remaining.TotalDays() >= 1;
    m_timerHolder->SetActive(remaining > TimeSpan());
    m_daysTimeComponent->Object().SetActive(showsDays);
    m_twoUnitTimerComponent->Object().SetActive(!showsDays);

    // Whole days are one unit, so hours passing in between cause no rewrite.
    const int maxComponents = showsDays ? 1 : m_twoUnitTimerComponent->maxComponents();
    if (!m_lastDisplayedTime || TimeSpanExtensions::ShouldUpdateTime(remaining, *m_lastDisplayedTime, maxComponents)) {
        m_lastDisplayedTime = remaining;
        Write(remaining);
    }
}

void DaysCountdown::Write(TimeSpan remaining) {
    const int days = static_cast<int>(remaining.TotalDays());
    if (days < 1) {
        m_twoUnitTimerComponent->SetTime(remaining);
    } else {
        // The days are cut, not rounded: 2.5 days left shows 2 with the second text, 1.9 shows 1
        // with the first, and 23 hours goes to the smaller units.
        m_daysTimeComponent->UpdateIdentifierAndArguments(days < 2 ? "MORE_ONE_DAY_LEAGUE" : "MORE_TWO_DAYS_LEAGUE",
                                                          days);
    }
}

}  // namespace Tandwick
