#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Modules/Storage/StoredText.h"

namespace Tandwick {

/// The text that a record's integrity hash is made of: Base64 of the SHA-1 of its bytes.
std::string HashOfStoredText(std::string_view text);

/// A text to keep under a key, and the key of its hash if it is to have one.
struct PendingText {
    std::string key;
    StoredText text;
    std::string hashKey;
};

/// A place that keeps texts under keys.
class IPersistentStorage {
public:
    virtual ~IPersistentStorage() = default;

    /// Makes the changes so far last.
    virtual void Commit() {}
    virtual std::string Get(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void Set(std::string_view key, std::string data) = 0;
    virtual void Erase(std::string_view key) = 0;

    /// Joins the texts, hashes those that want it, sets them all and commits. This one does it at once; a back end
    /// may do it on another thread, as long as what it is then asked reads as if it had been done at once.
    virtual void SetAndCommit(std::vector<PendingText> texts);
    /// Blocks until the texts handed over so far are committed.
    virtual void WaitForCommits() {}
};

/// Keeps each text in a file "<key>.json", in a folder under the data folder.
/// A key that would lead out of that folder is refused with std::invalid_argument.
class FilePersistentStorage final : public IPersistentStorage {
public:
    explicit FilePersistentStorage(std::string pathPrefix) : m_pathPrefix(std::move(pathPrefix)) {}

    std::string Get(std::string_view key, std::string_view defaultValue) const override;
    void Set(std::string_view key, std::string data) override;
    void Erase(std::string_view key) override;

private:
    std::filesystem::path PathOf(std::string_view key) const;

    std::string m_pathPrefix;
};

/// Keeps each text in the preferences, with a prefix before its key. Texts set together are joined, hashed and
/// saved on the worker thread.
class PreferencesPersistentStorage final : public IPersistentStorage {
public:
    explicit PreferencesPersistentStorage(std::string prefix = {}) : m_prefix(std::move(prefix)) {}

    void Commit() override;
    std::string Get(std::string_view key, std::string_view defaultValue) const override;
    void Set(std::string_view key, std::string data) override;
    void Erase(std::string_view key) override;
    void SetAndCommit(std::vector<PendingText> texts) override;
    void WaitForCommits() override;

private:
    std::string m_prefix;
};

/// Reads packaged files "<key>.json" in a folder of data/. A missing one reads as the empty text.
class ResourceTextPersistentStorage final : public IPersistentStorage {
public:
    explicit ResourceTextPersistentStorage(std::string pathPrefix) : m_pathPrefix(std::move(pathPrefix)) {}

    std::string Get(std::string_view key, std::string_view defaultValue) const override;
    void Set(std::string_view key, std::string data) override;
    void Erase(std::string_view key) override;

private:
    std::string m_pathPrefix;
};

}  // namespace Tandwick
