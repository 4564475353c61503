/*
 * On a key press, finds the current language's place in the list and sets its neighbour.
 */
#include "Game/MoreLocalization/CycleLanguageByKeyboard.h"

#include "Engine/Input/Input.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {

REGISTER_COMPONENT(CycleLanguageByKeyboard);

void CycleLanguageByKeyboard::OnUpdate() {
    const std::vector<Language>& languages = Localization::languages();
    if (!Input::WasKeyPressed(Key::L) || languages.empty()) {
        return;
    }
    const auto current = static_cast<int>(std::ranges::find(languages, Localization::language()) - languages.begin());
    const int step = Input::IsKeyHeld(Key::LeftShift) ? -1 : 1;
    // The modulo wraps at both ends: with five languages, going back from 0 gives -1, which
    // becomes 4.
    Localization::SetLanguage(languages[PositiveModulo(current + step, static_cast<int>(languages.size()))].name);
}

}  // namespace Tandwick
