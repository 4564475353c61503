#include "Engine/Text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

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

/// The languages whose typesetting keeps a word of one letter, such as the Russian "в" or the Polish "w", off the end
/// of a line: it is read with the word that follows it.
bool BindsOneLetterWords(const icu::Locale& locale) {
    const std::string_view language = locale.getLanguage();
    return language == "ru" || language == "pl";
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

bool IsHan(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_HAN;
}

/// The kana of the stem form that joins a verb to the next one in a compound, as the け of 分け合う or the り of
/// 取り消す. The particles に, で, て and へ, which end a phrase, are not among them.
bool IsCompoundingKana(char32_t character) {
    return std::u32string_view(U"いきしちひみりぎじびえけせめれげべ").find(character) != std::u32string_view::npos;
}

/// Where Japanese keeps a word whole that the phrases of ICU part: kanji that meet make one word (連続記録), a verb's
/// stem joins the verb after it (分け合えます), and a small tsu belongs to the sound that follows it (入った).
bool SplitsJapaneseWord(std::u32string_view text, std::size_t index) {
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    const bool compoundVerb = index >= 2 && IsHan(text[index - 2]) && IsCompoundingKana(before) && IsHan(after);
    const bool smallTsu = (before == U'っ' || before == U'ッ') && IsWordCharacter(after);
    return (IsHan(before) && IsHan(after)) || compoundVerb || smallTsu;
}

/// Whether a line that starts at `index` would leave a word of one letter at the end of the line before.
bool LeavesOneLetterWord(std::u32string_view text, std::size_t index) {
    std::size_t end = index;
    while (end > 0 && IsBlank(text[end - 1]) && text[end - 1] != U'\n') {
        --end;
    }
    const bool isOneLetter = end >= 1 && IsWordCharacter(text[end - 1]) && !IsDigit(text[end - 1]);
    return end < index && isOneLetter && (end == 1 || !IsWordCharacter(text[end - 2]));
}

/// Where the language's typesetting keeps two neighbours on one line, although ICU would let a line start between them.
bool IsBound(std::u32string_view text, std::size_t index, const icu::Locale& locale) {
    if (IsJapanese(locale)) {
        return SplitsJapaneseWord(text, index);
    }
    return BindsOneLetterWords(locale) && LeavesOneLetterWord(text, index);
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
    const icu::Locale locale = ToLocale(languageTag);
    for (std::size_t index = 1; index < text.size(); ++index) {
        breaks[index] = breaks[index] && !SplitsKoreanWord(text[index - 1], text[index]) &&
                        !CountsNextWord(text, index) && !IsBound(text, index, locale);
    }
    return breaks;
}

std::vector<bool> FindWordBreaks(std::u32string_view text, const std::string& languageTag) {
    // Chinese may break a line between any two characters, whatever word they belong to.
    if (std::string_view(ToLocale(languageTag).getLanguage()) == "zh") {
        return std::vector<bool>(text.size(), true);
    }
    std::vector<bool> breaks = Boundaries(WordBreaker(languageTag), text);
    const icu::Locale locale = ToLocale(languageTag);
    for (std::size_t index = 1; index < text.size(); ++index) {
        // A word may break after a hyphen or a slash of its own, where the line breaker allows it.
        const char32_t before = text[index - 1];
        breaks[index] = (breaks[index] || !IsWordCharacter(before) || !IsWordCharacter(text[index])) &&
                        !IsBound(text, index, locale);
    }
    return breaks;
}

}  // namespace Tandwick::Unicode
