/*
 * Writes dates, month and day names and numbers through ICU for one locale. The date methods turn
 * a skeleton of wanted fields into the culture's own pattern, and Format runs that pattern through
 * a formatter kept in Data. Cultures are kept by tag until the program ends, so the references
 * handed out stay valid. Even the const methods fill these caches, and they take no lock, so calls
 * must not overlap between threads.
 */
#include "Engine/Text/Culture.h"

#include <unicode/dtptngen.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <cstring>
#include <map>

#include "Engine/Core/Runtime.h"

namespace Tandwick {
namespace {

constexpr const char* kInvariantTag = "en-US";
/// Any year whose first of January is a Sunday.
constexpr int kYearStartingOnSunday = 2023;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::Locale ToLocale(const std::string& languageTag) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(languageTag, status);
}

// Only the language part is compared, so "pt-BR" is known because ICU lists "pt", whatever region
// follows.
bool IsKnown(const std::string& languageTag) {
    const icu::Locale locale = ToLocale(languageTag);
    for (int i = 0; i < uloc_countAvailable(); ++i) {
        if (std::strcmp(uloc_getAvailable(i), locale.getLanguage()) == 0) {
            return true;
        }
    }
    return false;
}

// Relies on Sunday being 0 in DayOfWeek: 0 gives 1 January, a Sunday, and 6 gives 7 January, a
// Saturday.
DateTime AnyDateOn(DayOfWeek day) {
    return {kYearStartingOnSunday, 1, 1 + static_cast<int>(day)};
}

}  // namespace

/// Formatters are slow to make, so each is kept.
struct Culture::Data {
    icu::Locale locale;
    std::map<std::string, std::string> patternsBySkeleton;
    std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> formats;
    std::map<int, icu::number::LocalizedNumberFormatter> numberFormats;

    /// The culture's own pattern for the fields that the skeleton lists.
    const std::string& PatternFor(const std::string& skeleton) {
        // A new entry starts empty, and empty means not looked up yet. The reference lets the
        // pattern be filled in place.
        std::string& pattern = patternsBySkeleton[skeleton];
        if (pattern.empty()) {
            UErrorCode status = U_ZERO_ERROR;
            const std::unique_ptr<icu::DateTimePatternGenerator> generator(
                icu::DateTimePatternGenerator::createInstance(locale, status));
            // Without a generator the skeleton itself serves as the pattern, so a date still shows
            // its fields, though not in the culture's order.
            pattern = generator ? ToUtf8(generator->getBestPattern(skeleton.c_str(), status)) : skeleton;
        }
        return pattern;
    }

    const icu::SimpleDateFormat& FormatFor(const std::string& pattern) {
        auto& format = formats[pattern];
        if (!format) {
            UErrorCode status = U_ZERO_ERROR;
            format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), locale, status);
            // Format passes milliseconds since the Unix epoch. Any zone but GMT would shift them
            // and could show the neighbouring day.
            format->setTimeZone(*icu::TimeZone::getGMT());
            // Lets ICU capitalise a name where the locale wants that for text standing alone.
            format->setContext(UDISPCTX_CAPITALIZATION_FOR_STANDALONE, status);
        }
        return *format;
    }

    const icu::number::LocalizedNumberFormatter& NumberFormatFor(int decimals) {
        auto found = numberFormats.find(decimals);
        if (found == numberFormats.end()) {
            // A fixed count also pads: with two decimals, 3.5 is written with a trailing zero.
            const auto precision = icu::number::Precision::fixedFraction(decimals);
            found =
                numberFormats.emplace(decimals, icu::number::NumberFormatter::withLocale(locale).precision(precision))
                    .first;
        }
        return found->second;
    }
};

Culture::Culture(const std::string& languageTag) : m_data(new Data{ToLocale(languageTag)}) {}

// Defined here because the unique_ptr needs the complete Data to delete it.
Culture::~Culture() = default;

const Culture& Culture::Invariant() {
    static const Culture invariant(kInvariantTag);
    return invariant;
}

const Culture& Culture::ForLanguage(const std::string& languageTag) {
    static std::map<std::string, std::unique_ptr<Culture>> cultures;
    // An unknown tag leaves a null entry, so ICU's list is searched once per tag and later calls
    // go straight to the invariant culture.
    const auto [entry, isNew] = cultures.try_emplace(languageTag);
    if (isNew && IsKnown(languageTag)) {
        entry->second.reset(new Culture(languageTag));
    }
    return entry->second ? *entry->second : Invariant();
}

std::string Culture::SystemLanguageName() {
    icu::Locale locale = Runtime::Settings().isInteractive ? icu::Locale::getDefault() : icu::Locale::getEnglish();
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the script that a tag leaves out: zh_TW becomes zh_Hant_TW. Without it the test for
    // "Hant" would miss Taiwan.
    locale.addLikelySubtags(status);
    if (std::strcmp(locale.getLanguage(), "zh") == 0) {
        return std::strcmp(locale.getScript(), "Hant") == 0 ? "ChineseTraditional" : "ChineseSimplified";
    }
    icu::UnicodeString name;
    return ToUtf8(locale.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string Culture::MonthDay(DateTime date) const {
    // A skeleton names fields, not their order: English gets "MMMM d" and German "d. MMMM" from
    // the same letters.
    return Format(date, m_data->PatternFor("MMMMd"));
}

std::string Culture::ShortMonthDay(DateTime date) const {
    return Format(date, m_data->PatternFor("MMMd"));
}

std::string Culture::YearMonth(DateTime date) const {
    return Format(date, m_data->PatternFor("yMMMM"));
}

std::string Culture::ShortDate(DateTime date) const {
    return Format(date, m_data->PatternFor("yMd"));
}

std::string Culture::Format(DateTime date, const std::string& pattern) const {
    icu::UnicodeString text;
    return ToUtf8(m_data->FormatFor(pattern).format(static_cast<UDate>(date.ToUnixMilliseconds()), text));
}

std::string Culture::MonthName(int month) const {
    // L is the standalone month. M would give the form used beside a day, which differs in
    // languages that inflect month names, such as Russian.
    return Format({kYearStartingOnSunday, month, 1}, "LLLL");
}

std::string Culture::DayName(DayOfWeek day) const {
    return Format(AnyDateOn(day), "cccc");
}

std::string Culture::AbbreviatedDayName(DayOfWeek day) const {
    return Format(AnyDateOn(day), "ccc");
}

std::string Culture::Number(double value, int decimals) const {
    UErrorCode status = U_ZERO_ERROR;
    // ICU rounds halves to the even neighbour by default, so 2.5 without decimals becomes "2".
    return ToUtf8(m_data->NumberFormatFor(decimals).formatDouble(value, status).toString(status));
}

}  // namespace Tandwick
