#pragma once

#include <string>
#include <string_view>

/// Converts between the game's language tags and the platform's locale codes. What is unknown is logged and kept.
namespace Tandwick::LocaleHelper {

/// The game's tag for a platform code: "zh-Hant" is "zh-TW", "en-GB" is "en".
std::string LocaleTag(std::string_view code);
/// The platform's code for a game tag: "en" is "en-US".
std::string OrvaneLocaleCode(std::string_view tag);

}  // namespace Tandwick::LocaleHelper
