#pragma once

#include <string>
#include <string_view>

namespace Tandwick {

/// A percentage set large and white in an outlined material, with the percent sign where the current language puts
/// it: "%42" in Turkish, "42%" elsewhere.
std::string FormatPercentageText(int percentage, std::string_view material, int textSize);
/// "#3" in the same style, for a place among friends.
std::string FormatPositionText(int position, std::string_view material, int textSize);

}  // namespace Tandwick
