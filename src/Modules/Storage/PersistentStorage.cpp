/*
 * Implements the places where texts are kept under string keys: files, preferences and read-only
 * packaged resources. Records reach them as pending texts, which are joined, hashed if a hash key
 * is given, and set before one commit. The general route does this on the calling thread, while
 * the preferences route hands the work over as a callback. Both file-based stores build their
 * paths through one check on the key.
 */
#include "Modules/Storage/PersistentStorage.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Resources.h"
#include "Engine/Storage/Bytes.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

namespace fs = std::filesystem;

fs::path FileIn(const fs::path& folder, std::string_view key) {
    const fs::path file = fmt::format("{}.json", key);
    // Appending an absolute path would discard the folder, and a key such as "../save" would climb
    // out of it. A null character could cut the name short when it reaches the system. A key like
    // "a/b" passes and names a file in a subfolder.
    if (file.is_absolute() || Contains(file, "..") || Contains(key, '\0')) {
        throw std::invalid_argument(fmt::format("The key '{}' leads out of the storage folder", key));
    }
    return folder / file;
}

}  // namespace

std::string HashOfStoredText(std::string_view text) {
    return Base64(Sha1(AsBytes(text)));
}

void IPersistentStorage::SetAndCommit(std::vector<PendingText> texts) {
    for (PendingText& pending : texts) {
        std::string text = pending.text.Join();
        // The hash is taken from the joined text before that text is moved into Set.
        if (!pending.hashKey.empty()) {
            Set(pending.hashKey, HashOfStoredText(text));
        }
        Set(pending.key, std::move(text));
    }
    Commit();
}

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
    // Erasing a key that has no file does nothing, since remove reports a missing file without
    // throwing.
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

void PreferencesPersistentStorage::SetAndCommit(std::vector<PendingText> texts) {
    std::vector<std::string> keys;
    for (PendingText& pending : texts) {
        // Prefixes go in now, so the callback below carries complete keys and needs nothing from
        // this object, which may be gone when it runs.
        pending.key.insert(0, m_prefix);
        keys.push_back(pending.key);
        if (!pending.hashKey.empty()) {
            pending.hashKey.insert(0, m_prefix);
            keys.push_back(pending.hashKey);
        }
    }
    // The keys are handed over at once, ahead of the texts, which exist in joined form only after
    // the callback has run.
    Preferences::SetStringsAndSaveLater(std::move(keys), [texts = std::move(texts)] {
        Preferences::Texts joined;
        for (const PendingText& pending : texts) {
            std::string text = pending.text.Join();
            if (!pending.hashKey.empty()) {
                joined.emplace_back(pending.hashKey, HashOfStoredText(text));
            }
            joined.emplace_back(pending.key, std::move(text));
        }
        return joined;
    });
}

void PreferencesPersistentStorage::WaitForCommits() {
    Preferences::WaitForLaterSaves();
}

std::string ResourceTextPersistentStorage::Get(std::string_view key, std::string_view) const {
    // The caller's default is ignored here. With the prefix "levels", the key "one" looks for
    // "levels/one.json".
    const std::optional<fs::path> file = Resources::Find(FileIn(m_pathPrefix, key).string());
    std::string text = file ? ReadFile(*file) : "";
    // A null character is taken as a sign of binary content, which is logged and read as empty.
    if (Contains(text, '\0')) {
        Log::Error("Trying to read non-text assets!");
        return {};
    }
    return text;
}

// Writing and erasing only log an error, so a caller gets no exception and the packaged file stays
// as it was.
void ResourceTextPersistentStorage::Set(std::string_view, std::string) {
    Log::Error("Saving to text assets is not supported!");
}

void ResourceTextPersistentStorage::Erase(std::string_view) {
    Log::Error("Erasing text assets is not supported!");
}

}  // namespace Tandwick
