#pragma once

#include "Modules/Storage/RecordType.h"

namespace Tandwick {

/// Keeps one record of each type between runs. Callers change a record in place and then commit it; all records are
/// also written when the game is paused. A reference stays readable even after its record was erased or replaced.
class IStorage {
public:
    virtual ~IStorage() = default;

    /// The record, which on first use is read back, or else made afresh.
    template <StorageRecord T>
    T& GetRef() {
        return static_cast<T&>(GetRecord(RecordType::Of<T>()));
    }

    /// Has the record written to the disk. Logs an error when it was never asked for.
    template <StorageRecord T>
    void Commit() {
        CommitRecord(RecordType::Of<T>(), nullptr);
    }

    /// The same, but throws std::logic_error unless `data` is the very object that GetRef gives.
    template <StorageRecord T>
    void Commit(const T& data) {
        CommitRecord(RecordType::Of<T>(), &data);
    }

    /// Replaces the record without writing it.
    template <StorageRecord T>
    T& Override(T newData) {
        OverrideRecord(RecordType::Of<T>(), std::make_unique<T>(std::move(newData)));
        return GetRef<T>();
    }

    template <StorageRecord T>
    void Erase() {
        EraseRecord(RecordType::Of<T>());
    }

    /// Whether this run found the stored record unreadable, in whole or in part, and kept its text under another key.
    template <StorageRecord T>
    bool WasKeptAside() const {
        return IsKeptAside(RecordType::Of<T>());
    }

    /// Writes every record that this run has used, and returns once they are on the disk.
    virtual void CommitEverything() = 0;
    /// Commits are written on the worker thread, in order. This returns once those so far are on the disk.
    virtual void WaitForCommits() = 0;
    /// Deletes every record, and every other preference too.
    virtual void ResetAll() = 0;

private:
    virtual IStorageData& GetRecord(const RecordType& type) = 0;
    virtual void CommitRecord(const RecordType& type, const IStorageData* expected) = 0;
    virtual void OverrideRecord(const RecordType& type, std::unique_ptr<IStorageData> record) = 0;
    virtual void EraseRecord(const RecordType& type) = 0;
    virtual bool IsKeptAside(const RecordType& type) const = 0;
};

}  // namespace Tandwick
