/*
 * Gathers the texts of all features into one map at construction and answers requests for
 * localization files from it. ValuesOf turns a file name into the language records, a debug view
 * or one language's texts, computing the values on each call. Load errors are logged, so the
 * catalog may be partly filled.
 */
#include "Modules/Localization/TextCatalog.h"

#include "Engine/Data/DataCheck.h"
#include "Engine/Text/Unicode.h"
#include "Modules/Localization/DebugMode.h"
#include "Modules/Localization/LocalizationDebug.h"

namespace Tandwick {
namespace {

using Text = TextCatalog::Text;

constexpr const char* kSourceLanguage = "en";

/// The texts of one feature, by identifier.
struct FeatureTexts {
    static constexpr std::string_view kAssetFolder = "localization";

    void ReadJson(const JsonReader& json) { json.Read(texts); }

    // Translate and InDebugMode look up the source text with at(), which throws if it is absent,
    // so they depend on this rule.
    void Validate() const {
        for (const auto& [identifier, text] : texts) {
            if (!text.contains(kSourceLanguage)) {
                throw DataError(fmt::format("{} has no \"{}\" text", identifier, kSourceLanguage));
            }
        }
    }

    std::map<std::string, Text> texts;
};

const std::string& Translate(const Text& text, const std::string& languageId) {
    // For "es-MX" this tries "es-MX", then "es", and then falls back to the source text. A tag
    // without a hyphen is simply tried twice.
    for (const std::string& tag : {languageId, languageId.substr(0, languageId.find('-'))}) {
        if (const auto found = text.find(tag); found != text.end()) {
            return found->second;
        }
    }
    return text.at(kSourceLanguage);
}

std::string InDebugMode(const std::string& identifier, const Text& text, DebugMode mode) {
    switch (mode) {
        case DebugMode::IDENTIFIERS:
            return identifier;
        case DebugMode::SOURCES:
            return text.at(kSourceLanguage);
        case DebugMode::LONGEST:
            // Compares decoded length, not bytes, so that letters of several bytes do not count
            // extra. The maximum needs at least one text, which the required source text provides.
            return std::ranges::max(std::views::values(text), {},
                                    [](const std::string& words) { return Unicode::Decode(words).size(); });
        case DebugMode::EMPTY:
            break;
    }
    return {};
}

}  // namespace

REGISTER_ASSET(LanguageList);
REGISTER_ASSET(FeatureTexts);

TextCatalog::TextCatalog() {
    try {
        m_languages = Resources::Load<LanguageList>("Localization/Languages")->languages;
    } catch (const DataError& error) {
        LocalizationDebug::LogError("{}", error.what());
    }
    for (const std::string& name : Resources::List(FeatureTexts::kAssetFolder)) {
        // Each file has its own try, so one faulty file does not stop the rest from loading.
        try {
            AddFeature(name);
        } catch (const DataError& error) {
            LocalizationDebug::LogError("{}", error.what());
        }
    }
}

void TextCatalog::AddFeature(const std::string& name) {
    const std::shared_ptr<FeatureTexts> feature = Resources::Load<FeatureTexts>(name);
    // The shared pointer above keeps the texts alive for the loop, whatever is unloaded here.
    Resources::Unload<FeatureTexts>(name);
    for (const auto& [identifier, text] : feature->texts) {
        // The first definition stays; a later one is logged and dropped.
        if (!m_texts.try_emplace(identifier, text).second) {
            LocalizationDebug::LogError("{} in localization/{}.json is defined in another file too", identifier, name);
        }
    }
}

std::vector<std::string> TextCatalog::Collect(const auto& valueOf) const {
    std::vector<std::string> values;
    values.reserve(m_texts.size());
    // Values follow the order of the identifiers in the map, so position n in any language or
    // debug file belongs to position n in "IDENTIFIERS".
    for (const auto& [identifier, text] : m_texts) {
        values.push_back(valueOf(identifier, text));
    }
    return values;
}

std::optional<std::vector<std::string>> TextCatalog::ValuesOf(std::string_view fileName) const {
    if (fileName == kLanguagesFile && !m_languages.empty()) {
        std::vector<std::string> records;
        for (const Language& language : m_languages) {
            records.push_back(ToJson(language));
        }
        return records;
    }
    // Debug modes are tried before languages, so a language named like a mode would never be
    // reached.
    if (const std::optional<DebugMode> mode = ParseEnum<DebugMode>(fileName)) {
        return Collect([&](const std::string& id, const Text& text) { return InDebugMode(id, text, *mode); });
    }
    if (const auto language = std::ranges::find(m_languages, fileName, &Language::name);
        language != m_languages.end()) {
        return Collect([&](const std::string&, const Text& text) { return Translate(text, language->id); });
    }
    return std::nullopt;
}

}  // namespace Tandwick
