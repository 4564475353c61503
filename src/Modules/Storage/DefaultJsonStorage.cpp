/*
 * Serves typed records by turning each type into a string key and passing the call on to a record
 * cache, which writes through the preferences back end. A pause signal commits whatever the cache
 * holds.
 */
#include "Modules/Storage/DefaultJsonStorage.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"

namespace Tandwick {
namespace {

// Stored records are found by this exact text, so changing the suffix or a type's full name would
// leave existing ones behind.
std::string KeyOf(const RecordType& type) {
    return type.fullName + "_storage_$^";
}

}  // namespace

DefaultJsonStorage::DefaultJsonStorage() : m_records(std::make_unique<PreferencesPersistentStorage>()) {
    m_onPauseChanged = Application::OnPauseChanged().Connect([this](bool paused) {
        if (paused) {
            CommitEverything();
        }
    });
}

void DefaultJsonStorage::CommitEverything() {
    m_records.CommitEverything();
}

void DefaultJsonStorage::WaitForCommits() {
    m_records.WaitForCommits();
}

void DefaultJsonStorage::ResetAll() {
    // The cached records must go as well, or the next pause would write them back into the emptied
    // preferences.
    m_records.ForgetAll();
    Preferences::DeleteAll();
    Preferences::Save();
}

IStorageData& DefaultJsonStorage::GetRecord(const RecordType& type) {
    return m_records.GetRef(KeyOf(type), type);
}

void DefaultJsonStorage::CommitRecord(const RecordType& type, const IStorageData* expected) {
    m_records.Commit(KeyOf(type), type, expected);
}

void DefaultJsonStorage::OverrideRecord(const RecordType& type, std::unique_ptr<IStorageData> record) {
    m_records.Override(KeyOf(type), type, std::move(record));
}

void DefaultJsonStorage::EraseRecord(const RecordType& type) {
    m_records.Erase(KeyOf(type));
}

bool DefaultJsonStorage::IsKeptAside(const RecordType& type) const {
    return m_records.IsKeptAside(KeyOf(type));
}

}  // namespace Tandwick
