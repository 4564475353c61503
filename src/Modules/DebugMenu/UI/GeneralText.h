/*
 * Turns a value into display text, choosing the way at compile time from the value's type. The
 * first branch that fits wins, so their order matters.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/EnumNames.h"

namespace Tandwick {

/// How a widget writes a value unless it is given a naming function.
template <class T>
std::string GeneralText([[maybe_unused]] const T& value) {
    // Comes before the arithmetic branch, which would also take a bool and write "true".
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (NamedEnum<T>) {
        // A value without a name shows as its number, such as "7".
        return EnumName(value).empty() ? std::to_string(static_cast<long>(value)) : std::string(EnumName(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long>(value));
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToString("yyyy-MM-dd HH:mm:ss");
    } else if constexpr (requires { value.has_value(); }) {
        // Recurses into the content: an optional holding true gives "True", an empty one gives no
        // text.
        return value ? GeneralText(*value) : "";
    } else if constexpr (std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view>) {
        return fmt::format("{}", value);
    } else {
        // Lets a widget of any other type still compile.
        return "?";
    }
}

}  // namespace Tandwick
