#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Modules/Localization/Language.h"

namespace Tandwick {

/// The packaged texts. Each feature keeps its own, with all their languages, in a file of data/localization; the
/// catalog serves them as the localization files "Languages", "IDENTIFIERS" and one for each language.
class TextCatalog final : public System {
public:
    static constexpr std::string_view kLanguagesFile = "Languages";
    static constexpr std::string_view kIdentifiersFile = "IDENTIFIERS";

    /// A text by language tag. "en" is always there; a tag without a region, such as "es", serves all regions.
    using Text = std::map<std::string, std::string>;

    /// A faulty file is logged and left out.
    TextCatalog();

    /// Nothing when there is no such localization file.
    std::optional<std::vector<std::string>> ValuesOf(std::string_view fileName) const;

    const std::map<std::string, Text, std::less<>>& texts() const { return m_texts; }

private:
    void AddFeature(const std::string& name);
    std::vector<std::string> Collect(const auto& valueOf) const;

    std::vector<Language> m_languages;
    std::map<std::string, Text, std::less<>> m_texts;
};

}  // namespace Tandwick
