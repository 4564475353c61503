/*
 * Pairs a date with the form in which to show it, and offers the same forms as static functions
 * for use without a component.
 */
#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Game/MoreLocalization/LocalizedComponentBase.h"

namespace Tandwick {

enum class DateRenderType { MonthDay, YearMonth, Month };
// Boost.Describe knows only the enumerators named here, so a new one must be added to both lines.
BOOST_DESCRIBE_ENUM(DateRenderType, MonthDay, YearMonth, Month)

/// Shows a date as the current language writes it.
class LocalizedDateComponent final : public LocalizedComponentBase {
public:
    static std::string ToMonthDayString(DateTime date);
    static std::string ToYearMonthString(DateTime date);
    static std::string ToMonthString(DateTime date);

    DateTime date() const { return m_date; }
    void SetDate(DateTime date);

private:
    std::string Render() const override;

    DateRenderType m_renderType = DateRenderType::MonthDay;
    // Until SetDate is called, the text is made from 1 January 1970.
    DateTime m_date = DateTime::UnixEpoch();

    COMPONENT(LocalizedDateComponent, LocalizedComponentBase, (m_renderType))
};

}  // namespace Tandwick
