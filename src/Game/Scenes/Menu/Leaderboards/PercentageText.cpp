/*
 * Wraps a percentage or a place in one shared set of rich-text tags, so that both look alike
 * wherever they are inserted.
 */
#include "Game/Scenes/Menu/Leaderboards/PercentageText.h"

#include <fmt/format.h>

#include "Game/MoreLocalization/PercentText.h"

namespace Tandwick {

namespace {

// Mirrors Opening in reverse order; a tag added there needs its closing partner at the matching
// place here.
constexpr std::string_view kClosing = "</material></color></size></b>";

std::string Opening(std::string_view material, int textSize) {
    return fmt::format("<b><size={}><color=#fff><material=\"{}\">", textSize, material);
}

}  // namespace

std::string FormatPercentageText(int percentage, std::string_view material, int textSize) {
    return Opening(material, textSize) + PercentText(percentage) + std::string(kClosing);
}

std::string FormatPositionText(int position, std::string_view material, int textSize) {
    return fmt::format("{}#{}{}", Opening(material, textSize), position, kClosing);
}

}  // namespace Tandwick
