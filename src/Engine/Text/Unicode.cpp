#include "Engine/Text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

namespace Tandwick::Unicode {
namespace {

icu::UnicodeString ToIcu(std::u32string_view text) {
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int>(text.size()));
}

icu::Locale ToLocale(const std::string& languageTag) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(languageTag, status);
}

bool IsJapanese(const icu::Locale& locale) {
    return std::string_view(locale.getLanguage()) == "ja";
}

icu::BreakIterator* LineBreaker(const std::string& languageTag) {
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> breakers;
    auto& breaker = breakers[languageTag];
    if (!breaker) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = ToLocale(languageTag);
        // Keeps small kana and the long-vowel mark off the start of a line.
        locale.setKeywordValue("lb", "strict", status);
        // Japanese breaks between any two kana by the character rules, which tears short words apart; its phrases
        // keep them whole.
        if (IsJapanese(locale)) {
            locale.setKeywordValue("lw", "phrase", status);
        }
        status = U_ZERO_ERROR;
        breaker.reset(icu::BreakIterator::createLineInstance(locale, status));
    }
    return breaker.get();
}

icu::BreakIterator* WordBreaker(const std::string& languageTag) {
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> breakers;
    auto& breaker = breakers[languageTag];
    if (!breaker) {
        UErrorCode status = U_ZERO_ERROR;
        breaker.reset(icu::BreakIterator::createWordInstance(ToLocale(languageTag), status));
    }
    return breaker.get();
}

/// For each character, whether the breaker has a boundary before it. The first character has none.
std::vector<bool> Boundaries(icu::BreakIterator* breaker, std::u32string_view text) {
    std::vector<bool> boundaries(text.size());
    if (!breaker) {
        return boundaries;
    }
    const icu::UnicodeString units = ToIcu(text);
    breaker->setText(units);
    int previous = 0;
    std::size_t index = 0;
    for (int unit = breaker->next(); unit != icu::BreakIterator::DONE && unit < units.length();
         unit = breaker->next()) {
        index += units.countChar32(previous, unit - previous);
        previous = unit;
        boundaries[index] = true;
    }
    return boundaries;
}

bool IsDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

/// A number and the unit or word that it counts, as in "10 с" or "3 stars", read as one: the word is not left to
/// start a line alone.
bool CountsNextWord(std::u32string_view text, std::size_t wordStart) {
    std::size_t before = wordStart;
    while (before > 0 && IsBlank(text[before - 1]) && text[before - 1] != U'\n') {
        --before;
    }
    return before < wordStart && before > 0 && IsDigit(text[before - 1]) && IsWordCharacter(text[wordStart]) &&
           !IsDigit(text[wordStart]);
}

bool IsHangul(char32_t character) {
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_HANGUL_SYLLABLE_TYPE) != U_HST_NOT_APPLICABLE;
}

/// Korean puts blanks between its words, and reads badly when one is split.
bool SplitsKoreanWord(char32_t before, char32_t after) {
    return IsHangul(after) && !IsBlank(before);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const int length = static_cast<int>(text.size());
    for (int at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        result += static_cast<char32_t>(character);
    }
    return result;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    return ToIcu(text).toUTF8String(result);
}

bool IsWordCharacter(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
}

bool IsBlank(char32_t character) {
    return u_isWhitespace(static_cast<UChar32>(character));
}

bool IsInvisible(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    return u_charType(code) == U_CONTROL_CHAR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::vector<bool> FindLineBreaks(std::u32string_view text, const std::string& languageTag) {
    std::vector<bool> breaks = Boundaries(LineBreaker(languageTag), text);
    for (std::size_t index = 1; index < text.size(); ++index) {
        breaks[index] =
            breaks[index] && !SplitsKoreanWord(text[index - 1], text[index]) && !CountsNextWord(text, index);
    }
    return breaks;
}

std::vector<bool> FindWordBreaks(std::u32string_view text, const std::string& languageTag) {
    // Chinese may break a line between any two characters, whatever word they belong to.
    if (std::string_view(ToLocale(languageTag).getLanguage()) == "zh") {
        return std::vector<bool>(text.size(), true);
    }
    std::vector<bool> breaks = Boundaries(WordBreaker(languageTag), text);
    for (std::size_t index = 1; index < text.size(); ++index) {
        // A word may break after a hyphen or a slash of its own, where the line breaker allows it.
        const char32_t before = text[index - 1];
        breaks[index] = breaks[index] || !IsWordCharacter(before) || !IsWordCharacter(text[index]);
    }
    return breaks;
}

}  // namespace Tandwick::Unicode
