#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Tandwick {

/// One value for a composite format: a text, a flag or a number.
class FormatArgument {
public:
    FormatArgument(std::string text) : m_value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_value(std::string(text)) {}
    FormatArgument(const char* text) : m_value(std::string(text)) {}
    FormatArgument(bool flag) : m_value(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : m_value(number) {}
    FormatArgument(double number) : m_value(number) {}
    template <std::integral Integer>
    FormatArgument(Integer number) : m_value(static_cast<std::int64_t>(number)) {}

    /// The value in a number format, or nothing when the format does not suit it. Texts ignore the format.
    ///
    /// "D3" pads an integer to three digits, "X" is hexadecimal, "F2" has two decimals, "N0" groups thousands and "P0"
    /// is a percentage. In a picture such as "00" or "#,0.0#", a 0 is a digit and a # a digit where one is needed.
    std::optional<std::string> ToString(std::string_view format = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double> m_value;
};

/// Fills the holes of a pattern that is only known at run time: "{0}", "{1:00}", "{2,-8:F2}"; "{{" and "}}" are braces.
/// Gives nothing when the pattern is malformed or names a missing argument.
std::optional<std::string> TryCompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments);

/// As TryCompositeFormat, but a bad pattern is logged and returned as it stands.
std::string CompositeFormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// `CompositeFormat("{0}:{1:00}", 3, 7)` is "3:07". A bad pattern is logged and returned as it stands.
template <typename... Arguments>
std::string CompositeFormat(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return CompositeFormatList(pattern, list);
}

}  // namespace Tandwick
