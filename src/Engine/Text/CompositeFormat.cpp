/*
 * Fills patterns such as "{0,8:N2}" with arguments. TryCompositeFormat copies plain text and
 * passes what stands between braces to FillHole, which splits it into index, width and format and
 * pads the result. The argument's Write then chooses between a standard format, a letter with an
 * optional precision, and a picture made of 0 and # places; both end in WriteDigits for most
 * numbers. An empty optional from any step makes the whole pattern fail.
 */
#include "Engine/Text/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Tandwick {
namespace {

/// No text needs more digits or padding; the limit keeps a damaged pattern from exhausting memory.
constexpr int kMaxWidth = 256;
constexpr int kDefaultDecimals = 2;
constexpr std::size_t kGroupSize = 3;

/// How the digits of a number are written.
struct DigitLayout {
    // May be 0: the picture "#.##" writes 0.5 as ".5".
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// The whole text must be a number from -256 to 256. Empty text, spaces, a leading plus or trailing
// characters give nothing.
std::optional<int> ParseSmallInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -kMaxWidth || value > kMaxWidth) {
        return std::nullopt;
    }
    return value;
}

std::string WriteDigits(long double number, const DigitLayout& layout) {
    std::string whole = fmt::format("{:.{}f}", std::abs(number), layout.maxDecimals);
    // A number that rounds to zero loses its sign: -0.004 with two decimals is "0.00".
    const bool negative = number < 0 && whole.find_first_not_of("0.") != std::string::npos;

    std::string decimals;
    if (const std::size_t point = whole.find('.'); point != std::string::npos) {
        decimals = whole.substr(point + 1);
        whole.erase(point);
    }
    // Drops zeros beyond the required places: 1.50 under "0.0#" becomes "1.5".
    while (std::ssize(decimals) > layout.minDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    // A lone "0" is erased entirely here, and the next line puts back as many zeros as the layout
    // asks for. So 7 with three whole digits becomes "007".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max<std::ptrdiff_t>(0, layout.minWholeDigits - std::ssize(whole)), '0');
    // Works from the right, so that positions still to be visited do not shift: 1234567 becomes
    // "1234,567" and then "1,234,567".
    for (std::size_t end = whole.size(); layout.grouped && end > kGroupSize; end -= kGroupSize) {
        whole.insert(end - kGroupSize, 1, ',');
    }
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

// Text before and after the run of places is kept as it stands. For 0.256 and "0.0%", the run is
// "0.0", the percent sign scales the number to 25.6, and the suffix "%" gives "25.6%". A format
// without any 0 or # gives nothing.
std::optional<std::string> WritePicture(long double number, std::string_view format) {
    const std::size_t first = format.find_first_of("0#");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t end = std::min(format.find_first_not_of("0#,.", first), format.size());
    const std::string_view picture = format.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // Zeros demand a digit, while # only permits one. "#,##0.0#" thus asks for one whole digit,
    // one to two decimals and grouping.
    const DigitLayout layout{.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                             .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                             .maxDecimals = static_cast<int>(decimals.size()),
                             .grouped = whole.find(',') != std::string_view::npos};
    const long double scale = format.find('%') == std::string_view::npos ? 1 : 100;
    return fmt::format("{}{}{}", format.substr(0, first), WriteDigits(number * scale, layout), format.substr(end));
}

template <typename Number>
std::optional<std::string> WriteStandard(Number number, char letter, std::optional<int> precision) {
    // "N" and "N2" are therefore the same, and both write 1234.5 as "1,234.50".
    const int decimals = precision.value_or(kDefaultDecimals);
    switch (std::toupper(letter)) {
        case 'G':
            return fmt::to_string(number);
        case 'F':
            return WriteDigits(number, {1, decimals, decimals});
        case 'N':
            return WriteDigits(number, {1, decimals, decimals, true});
        case 'P':
            return WriteDigits(number * 100.0L, {1, decimals, decimals, true}) + "%";
    }
    if constexpr (std::integral<Number>) {
        // For whole numbers the precision is a least count of digits, so "D5" writes 42 as
        // "00042". Other numbers fall through to the empty result.
        const int digits = std::max(1, precision.value_or(1));
        switch (letter) {
            case 'D':
            case 'd':
                return WriteDigits(number, {digits});
            case 'X':
                // The cast widens a negative number to 64 bits, so -1 is written as sixteen F
                // digits whatever its type.
                return fmt::format("{:0{}X}", static_cast<std::uint64_t>(number), digits);
            case 'x':
                return fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), digits);
        }
    }
    return std::nullopt;
}

template <typename Number>
std::optional<std::string> Write(Number number, std::string_view format) {
    // Infinities and NaN have no digits to lay out, so they ignore the format.
    if (format.empty() || !std::isfinite(number)) {
        return fmt::to_string(number);
    }
    if (!std::isalpha(static_cast<unsigned char>(format.front()))) {
        return WritePicture(number, format);
    }
    const std::optional<int> precision = ParseSmallInteger(format.substr(1));
    // A letter alone is fine, but once something follows it, that must be a number of at least 0:
    // "Nx" and "N-1" are refused.
    if (format.size() > 1 && precision.value_or(-1) < 0) {
        return std::nullopt;
    }
    return WriteStandard(number, format.front(), precision);
}

// Chosen over the template for a string. The format is ignored, so text does not fail here.
std::optional<std::string> Write(const std::string& text, std::string_view) {
    return text;
}

/// Fills one hole, given as "index[,width][:format]".
std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
    const std::string_view head = hole.substr(0, hole.find(':'));
    // Without a colon, head is the entire hole, and the min keeps substr in range and yields an
    // empty format.
    const std::string_view format = hole.substr(std::min(head.size() + 1, hole.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseSmallInteger(head.substr(0, comma));
    // No comma means width 0, which is no padding, whereas a comma with an unreadable width makes
    // the hole fail.
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseSmallInteger(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = arguments[*index].ToString(format);
    if (!text || *width == 0) {
        return text;
    }
    // A negative width aligns left: "ab" gets four spaces after it at -6 and before it at 6.
    return *width < 0 ? fmt::format("{:<{}}", *text, -*width) : fmt::format("{:>{}}", *text, *width);
}

}  // namespace

std::optional<std::string> FormatArgument::ToString(std::string_view format) const {
    return std::visit([format](const auto& value) { return Write(value, format); }, m_value);
}

std::optional<std::string> TryCompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            result += character;
            continue;
        }
        // A doubled brace stands for one literal brace, so "{{0}}" gives "{0}". This test must
        // precede the search for a hole.
        if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            result += pattern[++at];
            continue;
        }
        const std::size_t close = pattern.find('}', at);
        // A single closing brace, or an opening one that is not closed, is malformed.
        if (character == '}' || close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<std::string> text = FillHole(pattern.substr(at + 1, close - at - 1), arguments);
        if (!text) {
            return std::nullopt;
        }
        result += *text;
        // The loop's own increment then steps past the closing brace.
        at = close;
    }
    return result;
}

// On failure the caller gets the pattern unchanged, so some text can still be shown.
std::string CompositeFormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    if (std::optional<std::string> text = TryCompositeFormat(pattern, arguments)) {
        return *std::move(text);
    }
    Log::Error("The format \"{}\" is malformed or needs more than its {} argument(s)", pattern, arguments.size());
    return std::string(pattern);
}

}  // namespace Tandwick
