/*
 * Writes the stored date through the current culture, in the form that the render type selects.
 * SetDate refreshes the text at once, and the base class does so on enabling and on language
 * changes.
 */
#include "Game/MoreLocalization/LocalizedDateComponent.h"

#include "Game/MoreLocalization/LocalizedCulture.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedDateComponent);

std::string LocalizedDateComponent::ToMonthDayString(DateTime date) {
    return LocalizedCulture::info().MonthDay(date);
}

std::string LocalizedDateComponent::ToYearMonthString(DateTime date) {
    return LocalizedCulture::info().YearMonth(date);
}

std::string LocalizedDateComponent::ToMonthString(DateTime date) {
    return LocalizedCulture::info().MonthName(date.Month());
}

void LocalizedDateComponent::SetDate(DateTime date) {
    m_date = date;
    Refresh();
}

std::string LocalizedDateComponent::Render() const {
    switch (m_renderType) {
        case DateRenderType::MonthDay:
            return ToMonthDayString(m_date);
        case DateRenderType::YearMonth:
            return ToYearMonthString(m_date);
        case DateRenderType::Month:
            return ToMonthString(m_date);
    }
    // Each enumerator returns above, so only a value outside the enum gets here. A new enumerator
    // needs its own case.
    throw std::logic_error("Not implemented render type");
}

}  // namespace Tandwick
