#pragma once

#include <memory>
#include <string>

#include "Engine/Calendar/DateTime.h"

namespace Tandwick {

/// How a language writes dates and numbers. Dates are shown as they stand, without a change of time zone.
class Culture {
public:
    /// Belongs to no language; its names are English.
    static const Culture& Invariant();
    /// A tag such as "pt-BR". One that names no known culture gives the invariant one.
    static const Culture& ForLanguage(const std::string& languageTag);

    /// The desktop's language in English, such as "German" or "ChineseTraditional". English without a desktop.
    static std::string SystemLanguageName();

    ~Culture();

    /// "December 26"
    std::string MonthDay(DateTime date) const;
    /// "Dec 26"
    std::string ShortMonthDay(DateTime date) const;
    /// "December 2026"
    std::string YearMonth(DateTime date) const;
    /// "12/26/2026"
    std::string ShortDate(DateTime date) const;
    /// Fills in a pattern such as "MMM d" or "EEEE", in the order given.
    std::string Format(DateTime date, const std::string& pattern) const;

    // Names as they stand alone, in a title or a column's head.
    std::string MonthName(int month) const;
    std::string DayName(DayOfWeek day) const;
    std::string AbbreviatedDayName(DayOfWeek day) const;

    /// With the culture's separators: "12,345.6".
    std::string Number(double value, int decimals = 0) const;

private:
    struct Data;

    explicit Culture(const std::string& languageTag);

    std::unique_ptr<Data> m_data;
};

}  // namespace Tandwick
