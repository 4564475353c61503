/*
 * Gives typed access to a RecordCache that it owns, passing the one RecordType of T with calls
 * that need it. References from GetRef point into that cache, and changes made through them reach
 * the back end only on a commit. If an event bus is present at construction, an application pause
 * commits everything too.
 */
#pragma once

#include "Modules/EventBus/EventBus.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/RecordCache.h"

namespace Tandwick {

/// Keeps many records of one type, each under a key of its own, by the rules of IStorage.
template <StorageRecord T>
class TypedJsonStorage {
    static_assert(!std::derived_from<T, IDataSecured>, "IDataSecured is not supported!");

public:
    explicit TypedJsonStorage(std::unique_ptr<IPersistentStorage> persistentStorage)
        : m_records(std::move(persistentStorage)) {
        if (Services::Has<IEventBus>()) {
            m_onPaused = EventBus::Subscribe<OnApplicationPaused>([this] { CommitEverything(); });
        }
    }

    // The pause callback holds `this`, which a move would leave pointing at the old object.
    TypedJsonStorage(TypedJsonStorage&&) = delete;

    bool Exists(const std::string& key) { return m_records.Exists(key, Type()); }
    T& GetRef(const std::string& key) { return static_cast<T&>(m_records.GetRef(key, Type())); }
    void Commit(const std::string& key) { m_records.Commit(key, Type(), nullptr); }
    // Throws when `data` is not the very object in the cache, so a copy of the record cannot be
    // passed.
    void Commit(const std::string& key, const T& data) { m_records.Commit(key, Type(), &data); }
    void Erase(const std::string& key) { m_records.Erase(key); }
    void CommitEverything() { m_records.CommitEverything(); }

    void Override(const std::string& key, T newData) {
        m_records.Override(key, Type(), std::make_unique<T>(std::move(newData)));
    }

private:
    static const RecordType& Type() { return RecordType::Of<T>(); }

    RecordCache m_records;
    Subscription m_onPaused;
};

}  // namespace Tandwick
