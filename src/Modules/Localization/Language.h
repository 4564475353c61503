#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// A language that the game can be shown in.
struct Language {
    /// Its tag, such as "en" or "zh-TW".
    std::string id;
    /// Names its file of translations, and is what gets stored as the player's choice.
    std::string name;
    std::string systemLocale;

    bool operator==(const Language&) const = default;

    RECORD(Language, (id, name, systemLocale))
};

/// The packaged languages: data/configs/Localization/Languages.json.
struct LanguageList {
    std::vector<Language> languages;

    RECORD(LanguageList, (languages))
};

}  // namespace Tandwick
