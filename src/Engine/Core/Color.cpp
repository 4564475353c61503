/*
 * Converts colours from and to their hex text.
 */
#include "Engine/Core/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "Engine/Core/Math.h"

namespace Tandwick {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12x456" is refused here.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    return hasAlpha ? Rgb(digits >> 8, (digits & 0xff) / 255.0f) : Rgb(digits);
}

std::string Color::ToHex() const {
    // Channels outside 0..1 are clamped to keep two digits each; 0.5 gives 127.5, hence 128 and
    // "80".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Tandwick
