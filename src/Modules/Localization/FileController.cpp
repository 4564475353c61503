/*
 * Serves the values of a localization file from the cache folder or, failing that, from the
 * packaged TextCatalog. The cache counts only if the id saved with it equals the one the caller
 * expects. SaveFiles replaces the folder and that id, and TryLoad reads them back through
 * ReadCached.
 */
#include "Modules/Localization/FileController.h"

#include "Engine/Core/Application.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/JsonReader.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/Localization/CsvReader.h"
#include "Modules/Localization/LocalizationDebug.h"
#include "Modules/Localization/TextCatalog.h"

namespace Tandwick {
namespace {

constexpr std::string_view kSavedIdKey = "LocalizationModule_SavedId";

std::filesystem::path CacheFolder() {
    return Application::DataFolder() / "Localization";
}

bool StaysInFolder(std::string_view name) {
    // The explicit length of 3 keeps the null character in the set; without it the view would end
    // before that character.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

/// Empty when the cache has nothing usable under that name.
std::vector<std::string> ReadCached(const std::string& fileName) {
    if (!StaysInFolder(fileName)) {
        LocalizationDebug::LogError("The name '{}' leads out of the cache folder", fileName);
        return {};
    }
    const std::filesystem::path file = CacheFolder() / (fileName + ".txt");
    // The overload with an error code does not throw, so a missing or unreachable file simply
    // counts as not cached.
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    try {
        // The reader merely views the text, which lasts until the end of this statement, so
        // reading has to finish within it.
        return CsvReader(ReadFile(file)).ReadAll();
    } catch (const DataError& error) {
        LocalizationDebug::LogError("{}", error.what());
        return {};
    }
}

}  // namespace

std::optional<FileController::File> FileController::TryLoad(const std::string& fileName,
                                                            const std::optional<std::string>& localizationId) {
    // An empty optional never equals a string, which is how a caller without an id skips the
    // cache.
    if (localizationId == Preferences::GetString(kSavedIdKey)) {
        if (std::vector<std::string> values = ReadCached(fileName); !values.empty()) {
            // Once set, this stays set for the life of the controller, even if later files come
            // from the packaged texts.
            m_anyFileLoadedFromCache = true;
            LocalizationDebug::Log("Returning '{}' from saved cache.", fileName);
            return File{std::move(values), true};
        }
    }
    if (auto values = Runtime::Get<TextCatalog>().ValuesOf(fileName)) {
        LocalizationDebug::Log("Returning '{}' from built in resources.", fileName);
        return File{*std::move(values), false};
    }
    LocalizationDebug::LogError(
        "Couldn't load file [{}] wiht localization id [{}]. "
        "it was not cached in file system and also not found in resources",
        fileName, localizationId.value_or(""));
    return std::nullopt;
}

void FileController::SaveFiles(const std::string& localizationId,
                               const std::map<std::string, std::string>& fileContents) {
    // All names are checked before the old cache is cleared, so one bad name leaves it whole.
    for (const auto& [name, contents] : fileContents) {
        if (!StaysInFolder(name)) {
            throw std::invalid_argument(fmt::format("The name '{}' leads out of the cache folder", name));
        }
    }
    ClearCacheFolder();
    std::filesystem::create_directories(CacheFolder());
    Preferences::SetString(kSavedIdKey, localizationId);
    for (const auto& [name, contents] : fileContents) {
        WriteFile(CacheFolder() / name, contents);
    }
}

void FileController::ClearCacheFolder() {
    // The saved id stays behind. TryLoad then finds no file in the cache and goes on to the
    // packaged texts.
    std::filesystem::remove_all(CacheFolder());
}

}  // namespace Tandwick
