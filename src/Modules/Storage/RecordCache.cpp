#include "Modules/Storage/RecordCache.h"

#include <algorithm>
#include <future>

#include "Engine/Core/Log.h"

namespace Tandwick {
namespace {

constexpr const char* kHashSuffix = "_!#$^&*()_hash";
constexpr std::string_view kMissingHash = "!invalid!";
/// Beside each record, the text of the commit before, written in the same save: when a byte of the newest goes bad,
/// the record falls back to it and loses no more than that commit.
constexpr const char* kPreviousSuffix = "_previous";
/// From this length on a text's hash is taken beside the reading of its parts.
constexpr std::size_t kHashBesideBytes = 1 << 20;

std::unique_ptr<IStorageData> Create(const RecordType& type) {
    std::unique_ptr<IStorageData> record = type.create();
    if (auto* listener = dynamic_cast<IDataOnCreated*>(record.get())) {
        listener->OnCreatedInStorage();
    }
    return record;
}

void TellRestored(IStorageData& record) {
    if (auto* listener = dynamic_cast<IDataOnRestored*>(&record)) {
        listener->OnRestoredFromStorage();
    }
}

/// A member that does not fit is left at its default, and an entry of a map that cannot be read at all is left out
/// and its text added to `dropped`, so that one bad value costs no more than itself. `whole` tells whether nothing
/// had to be forgiven.
std::unique_ptr<IStorageData> Parse(const RecordType& type, std::string_view text, std::vector<std::string>& dropped,
                                    bool& whole) {
    std::unique_ptr<IStorageData> record = type.create();
    const JsonDocument document(text, JsonStyle::Stored, std::string(type.name), JsonFaults::Forgiven);
    type.read(document.Root(), *record);
    dropped = document.DroppedTexts();
    // A byte that is not UTF-8 may also have spoilt a name, which reads as a member that the record does not have.
    whole = !document.HasFaults() && IsUtf8(text);
    TellRestored(*record);
    return record;
}

/// Null when the type reads its whole text at once. The record is not yet told that it was restored.
std::unique_ptr<IStorageData> ReadInParts(const RecordType& type, const std::shared_ptr<const std::string>& text,
                                          RecordType::KeepDropped keepDropped) {
    if (!type.readText) {
        return nullptr;
    }
    std::unique_ptr<IStorageData> record = type.create();
    if (!type.readText(text, *record, std::move(keepDropped))) {
        return nullptr;
    }
    return record;
}

}  // namespace

bool RecordCache::Exists(const std::string& key, const RecordType& type) {
    return m_data.contains(key) || Read(key, type);
}

IStorageData& RecordCache::GetRef(const std::string& key, const RecordType& type) {
    if (!m_data.contains(key)) {
        std::unique_ptr<IStorageData> stored = Read(key, type);
        Override(key, type, stored ? std::move(stored) : Create(type));
    }
    return *m_data.at(key).record;
}

void RecordCache::Commit(const std::string& key, const RecordType& type, const IStorageData* expected) {
    const auto cached = m_data.find(key);
    if (cached == m_data.end()) {
        if (expected) {
            throw std::logic_error(fmt::format("trying to commit a missing data ({})", type.name));
        }
        Log::Error("Can't commit data '{}' because it's absent!", type.name);
        return;
    }
    if (expected && expected != cached->second.record.get()) {
        throw std::logic_error(fmt::format("trying to commit mismatching data ({})", type.name));
    }
    std::vector<PendingText> texts;
    texts.push_back(Pending(key, cached->second));
    SetAndCommitChanged(std::move(texts));
}

void RecordCache::Override(const std::string& key, const RecordType& type, std::unique_ptr<IStorageData> record) {
    Forget(key);
    m_data.emplace(key, Entry{&type, std::move(record)});
}

void RecordCache::Erase(const std::string& key) {
    m_backEnd->Erase(key);
    m_backEnd->Erase(key + kPreviousSuffix);
    m_committed.erase(key);
    Forget(key);
}

void RecordCache::CommitEverything() {
    Log::Info("Saving all storage data on disk...");
    std::vector<PendingText> texts;
    for (const auto& [key, entry] : m_data) {
        LogExceptions("saving a record", [&] { texts.push_back(Pending(key, entry)); });
    }
    SetAndCommitChanged(std::move(texts));
    // What an earlier save could not write, as on a full disk, is written now even when no record changed since.
    m_backEnd->Commit();
    m_backEnd->WaitForCommits();
}

void RecordCache::ForgetAll() {
    for (auto& [key, entry] : std::exchange(m_data, {})) {
        m_retired.push_back(std::move(entry.record));
    }
    m_committed.clear();
}

std::unique_ptr<IStorageData> RecordCache::Read(const std::string& key, const RecordType& type) {
    const auto shared = std::make_shared<const std::string>(m_backEnd->Get(key, ""));
    const std::string& text = *shared;
    if (text.empty()) {
        return nullptr;
    }
    // A long text that is read in parts is hashed on a thread of its own while its parts are found, and the hash then
    // says whether they are kept; both take about as long for the years of many players.
    const bool hashesBeside = type.readText && text.size() >= kHashBesideBytes;
    std::future<bool> hashing = std::async(hashesBeside ? std::launch::async : std::launch::deferred,
                                           [&text, expected = m_backEnd->Get(key + kHashSuffix, kMissingHash)] {
                                               return HashOfStoredText(text) == expected;
                                           });
    std::optional<bool> hashMatches;
    const auto isAsCommitted = [&] {
        if (!hashMatches) {
            hashMatches = hashing.get();
        }
        return *hashMatches;
    };
    std::unique_ptr<IStorageData> record;
    std::vector<std::string> dropped;
    bool whole = false;
    std::string problem;
    try {
        // Only a text that its hash shows to be as this cache committed it is read in parts as they are asked for:
        // the parts of any other are read now, so that a damaged one is found while the commit before is at hand.
        if (type.readText) {
            record = ReadInParts(type, shared, KeepDroppedUnder(key, type));
            if (!isAsCommitted()) {
                record.reset();
            } else if (record) {
                TellRestored(*record);
            }
            whole = record != nullptr;
        }
        if (!record) {
            record = Parse(type, text, dropped, whole);
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!whole) {
        if (std::unique_ptr<IStorageData> previous = ReadPrevious(key, type, text)) {
            Log::Error(
                "The stored {} cannot be read whole, and the one of the commit before is used; its text is "
                "kept under '{}'. {}",
                type.name, KeepBackup(key, text), problem);
            return previous;
        }
    }
    if (!record) {
        m_keptAside.insert(key);
        Log::Error("The stored {} cannot be read and starts afresh; its text is kept under '{}'. {}", type.name,
                   KeepBackup(key, text), problem);
        return nullptr;
    }
    if (!dropped.empty()) {
        m_keptAside.insert(key);
    }
    std::ranges::for_each(dropped, KeepDroppedUnder(key, type));
    auto* secured = dynamic_cast<IDataSecured*>(record.get());
    if (secured && !isAsCommitted()) {
        secured->OnDataBreachDetected();
    } else if (whole) {
        // Until the record changes, a commit need not write it again; when it does, this is the commit before.
        StoredText read;
        read.Append(shared, text);
        m_committed.insert_or_assign(key, std::move(read));
    }
    return record;
}

std::unique_ptr<IStorageData> RecordCache::ReadPrevious(const std::string& key, const RecordType& type,
                                                        std::string_view damagedText) {
    const std::string text = m_backEnd->Get(key + kPreviousSuffix, "");
    if (text.empty()) {
        return nullptr;
    }
    std::unique_ptr<IStorageData> record;
    try {
        std::vector<std::string> dropped;
        bool whole = false;
        record = Parse(type, text, dropped, whole);
        if (!whole) {
            return nullptr;
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    m_committed.insert_or_assign(key, StoredText(text));
    if (auto* salvaged = dynamic_cast<IDataSalvaged*>(record.get())) {
        salvaged->SalvageFrom(damagedText);
    }
    return record;
}

// A record that reads its parts later reports what it drops then; the cache outlives every record it made.
RecordType::KeepDropped RecordCache::KeepDroppedUnder(const std::string& key, const RecordType& type) {
    return [this, key, name = type.name](std::string part) {
        Log::Error("A part of the stored {} that cannot be read is kept under '{}'", name, KeepBackup(key, part));
    };
}

std::string RecordCache::KeepBackup(const std::string& key, const std::string& text) {
    for (int number = 1;; ++number) {
        std::string backupKey = fmt::format("{}_backup_{}", key, number);
        if (const std::string earlier = m_backEnd->Get(backupKey, ""); earlier.empty() || earlier == text) {
            m_backEnd->Set(backupKey, text);
            m_backEnd->Commit();
            return backupKey;
        }
    }
}

PendingText RecordCache::Pending(const std::string& key, const Entry& entry) {
    const bool isSecured = dynamic_cast<const IDataSecured*>(entry.record.get()) != nullptr;
    return {key, entry.type->write(*entry.record), isSecured ? key + kHashSuffix : std::string()};
}

void RecordCache::SetAndCommitChanged(std::vector<PendingText> texts) {
    std::erase_if(texts, [this](const PendingText& pending) {
        const auto last = m_committed.find(pending.key);
        return last != m_committed.end() && last->second.IsSameAs(pending.text);
    });
    if (texts.empty()) {
        return;
    }
    // Each changed text goes with the one of the commit before it, in the same save.
    const std::size_t count = texts.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto [committed, isFirst] = m_committed.try_emplace(texts[i].key, texts[i].text);
        if (!isFirst) {
            texts.push_back({texts[i].key + kPreviousSuffix, std::exchange(committed->second, texts[i].text), {}});
        }
    }
    m_backEnd->SetAndCommit(std::move(texts));
}

void RecordCache::Forget(const std::string& key) {
    if (auto node = m_data.extract(key)) {
        m_retired.push_back(std::move(node.mapped().record));
    }
}

}  // namespace Tandwick
