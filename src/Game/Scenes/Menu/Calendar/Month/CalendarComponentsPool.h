#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class CalendarMonthContent;
class CalendarRow;

/// The month grids and week rows of the calendar, made ahead and shared by its pages, so that only the pages near
/// the middle hold a grid and swiping between months makes nothing new.
class CalendarComponentsPool final : public Component {
public:
    ObjectPool<Ref<CalendarMonthContent>>& months() { return *m_months; }
    ObjectPool<Ref<CalendarRow>>& rows() { return *m_rows; }

private:
    void OnCreate() override;

    Ref<SceneObject> m_poolParent;
    Template<CalendarMonthContent> m_calendarMonthTemplate;
    Template<CalendarRow> m_calendarRowTemplate;
    int m_calendarMonthWarmup = 3;
    int m_calendarRowsWarmup = 9;

    std::optional<ObjectPool<Ref<CalendarMonthContent>>> m_months;
    std::optional<ObjectPool<Ref<CalendarRow>>> m_rows;

    COMPONENT(CalendarComponentsPool, Component,
              (m_poolParent, m_calendarMonthTemplate, m_calendarRowTemplate, m_calendarMonthWarmup,
               m_calendarRowsWarmup))
};

}  // namespace Tandwick
