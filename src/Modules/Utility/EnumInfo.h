#pragma once

#include <algorithm>
#include <array>
#include <tuple>

#include "Engine/Data/EnumNames.h"

namespace Tandwick {

/// The values of a described enum in ascending order, and their names in the same order.
template <NamedEnum Enum>
struct EnumInfo {
    static constexpr auto Values = [] {
        auto values = std::apply([](auto... entry) { return std::array{entry.second...}; }, Enumerators<Enum>());
        std::ranges::sort(values);
        return values;
    }();
    static constexpr auto Names = std::apply([](auto... value) { return std::array{EnumName(value)...}; }, Values);
};

/// The value after this one. The first follows the last, and any number that is not a value.
template <class Enum>
constexpr Enum NextValue(Enum value) {
    const auto& values = EnumInfo<Enum>::Values;
    const auto found = std::ranges::find(values, value);
    return values.end() - found > 1 ? *(found + 1) : values.front();
}

}  // namespace Tandwick
