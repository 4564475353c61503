/*
 * Holds the one Module behind the public localization functions, which forward to it. On
 * construction it loads the data set id, the languages and the identifiers, in that order, and
 * then restores a language. Switching language loads that language's file, pairs its values with
 * the identifiers by position and teaches the pairs to the translator, before onLanguageChanged is
 * emitted. Damaged cached files are replaced by the packaged ones as they are found.
 */
#include "Modules/Localization/Localization.h"

#include "Engine/Data/Resources.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Culture.h"
#include "Engine/Text/Fonts.h"
#include "Modules/Localization/FileController.h"
#include "Modules/Localization/LocalizationDebug.h"
#include "Modules/Localization/LocalizationSettings.h"
#include "Modules/Localization/TextCatalog.h"
#include "Modules/Localization/Translator.h"

namespace Tandwick::Localization {
namespace {

using LocalizationDebug::LogError;
using LocalizationDebug::LogWarning;

constexpr std::string_view kSavedLanguageKey = "Localization/Language";
// SetLanguage looks this name up like the others, so the list of languages must contain it.
constexpr const char* kFallbackLanguage = "English";
constexpr std::nullopt_t kPackagedOnly = std::nullopt;

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Taking the letter as unsigned char matters, because std::tolower is undefined for negative
    // values, which bytes beyond ASCII can have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return part.empty() || !std::ranges::search(text, part, {}, lower, lower).empty();
}

std::vector<Language> ParseLanguages(const std::vector<std::string>& records) {
    std::vector<Language> parsed;
    for (const std::string& record : records) {
        parsed.push_back(FromJson<Language>(record));
    }
    return parsed;
}

class Module final : public System {
public:
    Module() {
        LocalizationDebug::Log("Initializing");
        // Needed before the first load, since TryLoad compares this id with that of the cache.
        m_dataSetId = Resources::Load<LocalizationSettings>("Localization/Settings")->remoteLocalizationKey;
        if (!LoadLanguages()) {
            LogError("Please, setup the module first");
            return;
        }
        if (const auto identifiers = LoadIdentifiers(m_dataSetId)) {
            for (const std::string& identifier : identifiers->values) {
                // Each identifier first stands for itself, so a lookup has something to show even
                // if the translations fail to load.
                translator.Learn(identifier, identifier);
            }
        }
        RestoreSavedLanguage();
    }

    void SetLanguage(const std::string& languageName) {
        LocalizationDebug::Log("Set Language: {}", languageName);
        const Language* found = FindLanguageByName(languageName);
        if (!found) {
            LogError("\"{}\" is not a supported language", languageName);
            return;
        }
        // The full name is saved, not the text that was passed in: "engl" is stored as "English".
        // This happens even when the language is already current.
        Preferences::SetString(kSavedLanguageKey, found->name);
        if (*found != translator.language) {
            LoadAndSetLanguage(*found);
        }
    }

    /// A saved language that this build does not have must not leave the game without texts.
    void RestoreSavedLanguage() {
        const std::string saved = Preferences::GetString(kSavedLanguageKey);
        // The default passes through SetLanguage and is saved too, so a later start uses it rather
        // than asking for the system language again.
        SetLanguage(Preferences::HasKey(kSavedLanguageKey) && FindLanguageByName(saved) ? saved : GetDefaultLanguage());
    }

    void StartDebugMode(DebugMode mode) {
        if (m_files.anyFileLoadedFromCache()) {
            LogWarning(
                "Before using a DebugMode, please Delete the cached files: "
                "Quorvel -> Localization -> Delete Cached Files or call Localization.ClearCacheFolder()");
            return;
        }
        LocalizationDebug::Log("Set Debug Mode: {}", EnumName(mode));
        // The name of the mode, such as "LONGEST", becomes the file name that LearnTranslations
        // loads. Going past SetLanguage leaves the saved choice alone, which StopDebugMode relies
        // on.
        LoadAndSetLanguage({"none", std::string(EnumName(mode)), "none"});
    }

    void Reload() {
        // The texts are not touched when the languages cannot be loaded. m_dataSetId is not read
        // again here, so newly saved files are taken from the cache only if they were saved under
        // that same id.
        if (LoadLanguages() && LearnTranslations()) {
            onLanguageChanged.Emit();
        }
    }

    Translator translator;
    std::vector<Language> languages;
    Signal<> onLanguageChanged;

private:
    // Returns the first match in list order, so the order decides when several names contain the
    // text, and an empty text matches the first language. Names are also tried without blanks:
    // "ChineseSimplified" finds "Chinese Simplified". The pointer is valid until the list is
    // loaded again.
    const Language* FindLanguageByName(std::string_view name) const {
        const auto found = std::ranges::find_if(languages, [name](const Language& candidate) {
            std::string withoutBlanks = candidate.name;
            std::erase(withoutBlanks, ' ');
            return ContainsIgnoringCase(candidate.name, name) || ContainsIgnoringCase(withoutBlanks, name);
        });
        return found == languages.end() ? nullptr : &*found;
    }

    std::string GetDefaultLanguage() const {
        const std::string systemLanguage = Culture::SystemLanguageName();
        LocalizationDebug::Log("{} detected as System Language", systemLanguage);
        if (const Language* found = FindLanguageByName(systemLanguage)) {
            return found->name;
        }
        LogWarning("{} is not a supported System Language. Using English instead", systemLanguage);
        return kFallbackLanguage;
    }

    void LoadAndSetLanguage(const Language& newLanguage) {
        // Set first, because LearnTranslations takes the file name from it. The signal below is
        // emitted even if no texts could be loaded.
        translator.language = newLanguage;
        Fonts::SetLanguage(newLanguage.id);
        LearnTranslations();
        onLanguageChanged.Emit();
    }

    bool LoadLanguages() {
        const std::string fileName(TextCatalog::kLanguagesFile);
        std::optional<FileController::File> file = m_files.TryLoad(fileName, m_dataSetId);
        try {
            // ParseLanguages throws before the assignment, so a bad record leaves the old list
            // intact. The packaged file is parsed outside this try, and an error in it reaches the
            // caller.
            languages = file ? ParseLanguages(file->values) : languages;
        } catch (const DataError&) {
            file = FallBackToPackaged(fileName);
            languages = file ? ParseLanguages(file->values) : languages;
        }
        return file.has_value();
    }

    bool LearnTranslations() {
        const std::string fileName = translator.language.name;
        std::optional<FileController::File> identifiers = LoadIdentifiers(m_dataSetId);
        std::optional<FileController::File> texts = m_files.TryLoad(fileName, m_dataSetId);
        // Texts belong to identifiers by position, so a cached file with 299 values for 300
        // identifiers would be read past its end. Surplus values are ignored.
        if (identifiers && texts && texts->isFromCache && texts->values.size() < identifiers->values.size()) {
            texts = FallBackToPackaged(fileName);
        }
        // This also covers the fallback just above: once the texts are packaged, cached
        // identifiers could be in another order and pair with the wrong texts.
        if (identifiers && texts && identifiers->isFromCache && !texts->isFromCache) {
            // Packaged texts are in the packaged order.
            identifiers = LoadIdentifiers(kPackagedOnly);
        }
        if (!identifiers || !texts) {
            return false;
        }
        for (std::size_t i = 0; i < identifiers->values.size(); ++i) {
            LogExceptions(identifiers->values[i], [&] { translator.Learn(identifiers->values[i], texts->values[i]); });
        }
        return true;
    }

    std::optional<FileController::File> LoadIdentifiers(const std::optional<std::string>& dataSetId) {
        return m_files.TryLoad(std::string(TextCatalog::kIdentifiersFile), dataSetId);
    }

    std::optional<FileController::File> FallBackToPackaged(const std::string& fileName) {
        LogError("The cached file '{}' is damaged. Using the packaged one instead", fileName);
        return m_files.TryLoad(fileName, kPackagedOnly);
    }

    FileController m_files;
    std::string m_dataSetId;
};

Module& GetModule() {
    return Runtime::Get<Module>();
}

}  // namespace

void Initialize() {
    GetModule();
}

// The reference stays valid, but a reload replaces the contents of the list, so pointers to its
// elements must not be kept.
const std::vector<Language>& languages() {
    return GetModule().languages;
}

const Language& language() {
    return GetModule().translator.language;
}

void SetLanguage(const std::string& languageName) {
    GetModule().SetLanguage(languageName);
}

Signal<>& onLanguageChanged() {
    return GetModule().onLanguageChanged;
}

std::string GetTranslation(const TextId& identifier) {
    return GetModule().translator.Translate(identifier.Name());
}

std::string GetSource(const TextId& identifier) {
    return GetModule().translator.GetSource(identifier.Name());
}

void SetVariable(const std::string& name, const std::string& value) {
    GetModule().translator.SetVariable(name, value);
}

Subscription StartListeningForChanges(const TextId& identifier, std::function<void(const std::string&)> listener) {
    return GetModule().translator.StartListeningForChanges(identifier.Name(), std::move(listener));
}

void StartDebugMode(DebugMode mode) {
    GetModule().StartDebugMode(mode);
}

void StopDebugMode() {
    GetModule().RestoreSavedLanguage();
}

Task<> UpdateTranslations() {
    // Nothing is awaited, so the reload runs in one go on the thread that runs the task.
    GetModule().Reload();
    co_return;
}

void ClearCacheFolder() {
    // Texts already learned stay in use; the change shows when files are next loaded.
    FileController::ClearCacheFolder();
}

}  // namespace Tandwick::Localization
