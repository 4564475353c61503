/*
 * Tells whether haptics are supported, and marks stored languages as chosen by hand.
 */
#include "Game/GameProgress/GameOptions.h"

#include <ranges>

#include "Platform/Haptics/Haptics.h"

namespace Tandwick {

bool GameOptions::IsHapticSupported() {
    return Haptics::IsSupported();
}

void AllGameOptions::SetLanguageAsManuallySelected() {
    for (GameOptions& options : std::views::values(m_playersOptions)) {
        // Players without a language stay unmarked, so the profile's preference can still apply.
        if (options.language && !options.language->empty()) {
            options.languageManuallySelected = true;
        }
    }
}

}  // namespace Tandwick
