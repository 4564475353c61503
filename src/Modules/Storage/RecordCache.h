#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Modules/Storage/PersistentStorage.h"
#include "Modules/Storage/RecordType.h"

namespace Tandwick {

/// The working part of both storages: records under keys, each parsed at most once and written only when committed.
class RecordCache {
public:
    explicit RecordCache(std::unique_ptr<IPersistentStorage> backEnd) : m_backEnd(std::move(backEnd)) {}

    bool Exists(const std::string& key, const RecordType& type);
    IStorageData& GetRef(const std::string& key, const RecordType& type);
    /// With an `expected` record, throws std::logic_error unless that is the cached one.
    void Commit(const std::string& key, const RecordType& type, const IStorageData* expected);
    void Override(const std::string& key, const RecordType& type, std::unique_ptr<IStorageData> record);
    void Erase(const std::string& key);
    /// Returns once all is on the disk.
    void CommitEverything();
    void WaitForCommits() { m_backEnd->WaitForCommits(); }
    /// Whether the text under the key, or a part of it, could not be read and was kept under a backup key.
    bool IsKeptAside(const std::string& key) const { return m_keptAside.contains(key); }
    /// Empties the cache and leaves the back end alone.
    void ForgetAll();

private:
    struct Entry {
        const RecordType* type;
        std::unique_ptr<IStorageData> record;
    };

    std::unique_ptr<IStorageData> Read(const std::string& key, const RecordType& type);
    /// The record of the commit before, if it reads whole, with what the record can still take of the damaged text.
    std::unique_ptr<IStorageData> ReadPrevious(const std::string& key, const RecordType& type,
                                               std::string_view damagedText);
    std::string KeepBackup(const std::string& key, const std::string& text);
    RecordType::KeepDropped KeepDroppedUnder(const std::string& key, const RecordType& type);
    static PendingText Pending(const std::string& key, const Entry& entry);
    /// Hands over the texts that differ from those last handed over under their keys, so that a record that has not
    /// changed since its last commit is neither hashed nor written again, each with the text of the commit before.
    void SetAndCommitChanged(std::vector<PendingText> texts);
    void Forget(const std::string& key);

    std::unique_ptr<IPersistentStorage> m_backEnd;
    std::map<std::string, Entry> m_data;
    std::set<std::string> m_keptAside;
    /// The text that each record key was last given by a commit of this cache, or read whole from.
    std::map<std::string, StoredText, std::less<>> m_committed;
    /// Records that left the cache, kept because callers may still refer to them.
    std::vector<std::unique_ptr<IStorageData>> m_retired;
};

}  // namespace Tandwick
