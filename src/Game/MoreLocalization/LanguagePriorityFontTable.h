#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Modules/Localization/Language.h"

namespace Tandwick {

/// Which fallback font suits which languages. Fonts go by their families, languages by their names.
struct LanguagePriorityFontTable {
    struct Entry {
        std::string font;
        std::vector<std::string> languages;

        RECORD(Entry, (font, languages))
    };

    /// The font of the first entry that lists the language.
    std::optional<std::string> Get(const Language& language) const;

    std::vector<Entry> data;
    /// These stay at the front of the fallback list.
    std::vector<std::string> commonFonts;

    RECORD(LanguagePriorityFontTable, (data, commonFonts))
};

}  // namespace Tandwick
