/*
 * Maps platform codes to the game's tags and back. Both directions settle the special cases first,
 * then accept a bare language from the shared list, and at last log the input and return it
 * unchanged. They are not exact inverses: "en-GB" becomes "en", which goes back as "en-US".
 */
#include "Game/MoreLocalization/LocaleHelper.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Engine/Core/Log.h"

namespace Tandwick::LocaleHelper {
namespace {

constexpr std::array<std::string_view, 12> kSharedTags{"en", "de", "it", "ja",     "ko",    "pl",
                                                       "tr", "ru", "fr", "es-419", "es-ES", "pt-BR"};

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because std::tolower is undefined for the negative values a plain
    // char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// The first two subtags in lower case; the second may be empty.
std::pair<std::string, std::string> SplitSubtags(std::string_view tag) {
    const std::string_view first = tag.substr(0, tag.find('-'));
    // Without a hyphen the start would lie past the end and substr would throw. For "en" it is
    // min(3, 2) = 2, which gives an empty rest.
    const std::string_view rest = tag.substr(std::min(first.size() + 1, tag.size()));
    return {ToLower(first), ToLower(rest.substr(0, rest.find('-')))};
}

bool IsSharedTag(std::string_view tag) {
    return std::ranges::find(kSharedTags, tag) != kSharedTags.end();
}

}  // namespace

std::string LocaleTag(std::string_view code) {
    if (code.empty() || IsSharedTag(code)) {
        return std::string(code);
    }
    // The second subtag decides here, so this has to come before the code is cut down to its
    // language.
    if (const std::string lower = ToLower(code); lower == "zh-hant" || lower == "zh-hans") {
        return lower == "zh-hant" ? "zh-TW" : "zh";
    }
    const std::string language = SplitSubtags(code).first;
    // "es-MX" gets here and becomes "es-419", while an exact "es-ES" has already been returned
    // above.
    if (language == "es" || language == "pt") {
        return language == "es" ? "es-419" : "pt-BR";
    }
    if (IsSharedTag(language)) {
        return language;
    }
    Log::Info("[LanguageSelection] Unknown orvane language code: {}", code);
    return std::string(code);
}

std::string OrvaneLocaleCode(std::string_view tag) {
    const auto [language, region] = SplitSubtags(tag);
    if (language == "en") {
        return "en-US";
    }
    if (language == "fr") {
        return "fr-FR";
    }
    if (language == "pt") {
        return "pt-BR";
    }
    if (language == "zh") {
        // Of the game's two Chinese tags, "zh" has no second subtag and "zh-TW" has one.
        return region.empty() ? "zh-Hans" : "zh-Hant";
    }
    if (language == "es") {
        return region.empty() || region == "es" ? "es-ES" : "es-419";
    }
    if (IsSharedTag(language)) {
        return language;
    }
    Log::Info("[LanguageSelection] Unknown language tag: {}", tag);
    return std::string(tag);
}

}  // namespace Tandwick::LocaleHelper
