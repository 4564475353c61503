#pragma once

#include "Engine/Core/Signal.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Storage/RecordCache.h"

namespace Tandwick {

/// The game's storage: each record is one JSON text in the preferences, under a key made of its type's full name.
class DefaultJsonStorage final : public IStorage {
public:
    DefaultJsonStorage();

    void CommitEverything() override;
    void WaitForCommits() override;
    void ResetAll() override;

private:
    IStorageData& GetRecord(const RecordType& type) override;
    void CommitRecord(const RecordType& type, const IStorageData* expected) override;
    void OverrideRecord(const RecordType& type, std::unique_ptr<IStorageData> record) override;
    void EraseRecord(const RecordType& type) override;
    bool IsKeptAside(const RecordType& type) const override;

    RecordCache m_records;
    Subscription m_onPauseChanged;
};

}  // namespace Tandwick
