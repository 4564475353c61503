/*
 * Puts the sign before the number for the language id "tr" and after it otherwise.
 */
#include "Game/MoreLocalization/PercentText.h"

#include "Modules/Localization/Localization.h"

namespace Tandwick {

std::string PercentText(int percent) {
    const std::string number = std::to_string(percent);
    return Localization::language().id == "tr" ? "%" + number : number + "%";
}

}  // namespace Tandwick
