/*
 * Finds the font for a language by going through the entries in order and comparing language
 * names.
 */
#include "Game/MoreLocalization/LanguagePriorityFontTable.h"

#include "Engine/Data/DataCheck.h"

namespace Tandwick {

REGISTER_ASSET(LanguagePriorityFontTable);

std::optional<std::string> LanguagePriorityFontTable::Get(const Language& language) const {
    for (const Entry& entry : data) {
        if (std::ranges::find(entry.languages, language.name) != entry.languages.end()) {
            return entry.font;
        }
    }
    // The reorderer takes nullopt as a reason to leave the fallback order alone.
    return std::nullopt;
}

}  // namespace Tandwick
