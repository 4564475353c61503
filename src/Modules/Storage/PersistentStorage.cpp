#include "Modules/Storage/PersistentStorage.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Resources.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

namespace fs = std::filesystem;

fs::path FileIn(const fs::path& folder, std::string_view key) {
    const fs::path file = fmt::format("{}.json", key);
    if (file.is_absolute() || Contains(file, "..") || Contains(key, '\0')) {
        throw std::invalid_argument(fmt::format("The key '{}' leads out of the storage folder", key));
    }
    return folder / file;
}

}  // namespace

std::string FilePersistentStorage::Get(std::string_view key, std::string_view defaultValue) const {
    const fs::path path = PathOf(key);
    return fs::exists(path) ? ReadFile(path) : std::string(defaultValue);
}

void FilePersistentStorage::Set(std::string_view key, std::string data) {
    const fs::path path = PathOf(key);
    Log::Info("Saving file '{}'...", path.string());
    WriteFile(path, data);
}

void FilePersistentStorage::Erase(std::string_view key) {
    fs::remove(PathOf(key));
}

fs::path FilePersistentStorage::PathOf(std::string_view key) const {
    return FileIn(Application::DataFolder() / m_pathPrefix, key);
}

void PreferencesPersistentStorage::Commit() {
    Preferences::Save();
}

std::string PreferencesPersistentStorage::Get(std::string_view key, std::string_view defaultValue) const {
    return Preferences::GetString(m_prefix + std::string(key), defaultValue);
}

void PreferencesPersistentStorage::Set(std::string_view key, std::string data) {
    Preferences::SetString(m_prefix + std::string(key), std::move(data));
}

void PreferencesPersistentStorage::Erase(std::string_view key) {
    Preferences::DeleteKey(m_prefix + std::string(key));
}

std::string ResourceTextPersistentStorage::Get(std::string_view key, std::string_view) const {
    const std::optional<fs::path> file = Resources::Find(FileIn(m_pathPrefix, key).string());
    std::string text = file ? ReadFile(*file) : "";
    if (Contains(text, '\0')) {
        Log::Error("Trying to read non-text assets!");
        return {};
    }
    return text;
}

void ResourceTextPersistentStorage::Set(std::string_view, std::string) {
    Log::Error("Saving to text assets is not supported!");
}

void ResourceTextPersistentStorage::Erase(std::string_view) {
    Log::Error("Erasing text assets is not supported!");
}

}  // namespace Tandwick
