/*
 * Trims blanks, then accepts the text only if from_chars consumes all of it without overflow.
 */
#include "Modules/Utility/Parse.h"

#include <algorithm>
#include <charconv>

namespace Tandwick {

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // All-blank text gives npos, which min cuts to the length, since remove_prefix must not go
    // past the end.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);

    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace Tandwick
