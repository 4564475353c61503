#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Button;
class LocalizedDateComponent;
class Text;

/// A page's month and year, between the arrows to its neighbours.
class CalendarHeader final : public Component {
public:
    /// -1 or 1.
    Signal<int> OnNavigation;

    void Init(DateTime date, bool back, bool forward);
    void NavigatePrevious() { OnNavigation.Emit(-1); }
    void NavigateNext() { OnNavigation.Emit(1); }

private:
    Ref<LocalizedDateComponent> m_monthTitle;
    /// Shows the year under the month; may be missing.
    Ref<Text> m_yearTitle;
    Ref<Button> m_previousButton;
    Ref<Button> m_nextButton;

    COMPONENT(CalendarHeader, Component, (m_monthTitle, m_yearTitle, m_previousButton, m_nextButton),
              (NavigatePrevious, NavigateNext))
};

}  // namespace Tandwick
