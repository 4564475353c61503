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

icu::BreakIterator* LineBreaker(const std::string& languageTag) {
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> breakers;
    auto& breaker = breakers[languageTag];
    if (!breaker) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(languageTag, status);
        // Keeps small kana and the long-vowel mark off the start of a line.
        locale.setKeywordValue("lb", "strict", status);
        status = U_ZERO_ERROR;
        breaker.reset(icu::BreakIterator::createLineInstance(locale, status));
    }
    return breaker.get();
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
    std::vector<bool> breaks(text.size());
    icu::BreakIterator* breaker = LineBreaker(languageTag);
    if (!breaker) {
        return breaks;
    }
    const icu::UnicodeString units = ToIcu(text);
    breaker->setText(units);
    int previous = 0;
    std::size_t index = 0;
    for (int unit = breaker->next(); unit != icu::BreakIterator::DONE && unit < units.length();
         unit = breaker->next()) {
        index += units.countChar32(previous, unit - previous);
        previous = unit;
        breaks[index] = !SplitsKoreanWord(text[index - 1], text[index]);
    }
    return breaks;
}

}  // namespace Tandwick::Unicode
