#pragma once

#include <string_view>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// The base of every stored record. A record lists its fields with RECORD, and is stored as "Game.<its name>" unless
/// it gives another `kStorageName`. Its constructor's values stand in for whatever the stored text leaves out.
class IStorageData {
public:
    virtual ~IStorageData() = default;

    bool operator==(const IStorageData&) const = default;
};

/// For a record that is stored with a hash, which shows when its text was edited.
class IDataSecured {
public:
    virtual ~IDataSecured() = default;

    /// The record is used all the same.
    virtual void OnDataBreachDetected() = 0;
};

/// For a record made of parts that read on their own, such as one for each player.
class IDataSalvaged {
public:
    virtual ~IDataSalvaged() = default;

    /// Called on the record of the commit before, when the newest text did not read whole: takes from that text each
    /// part that still reads whole, and keeps its own where one does not.
    virtual void SalvageFrom(std::string_view damagedText) = 0;
};

/// For a record that wants to know when the storage has made it afresh.
class IDataOnCreated {
public:
    virtual ~IDataOnCreated() = default;

    virtual void OnCreatedInStorage() = 0;
};

/// For a record that wants to know when the storage has read it back.
class IDataOnRestored {
public:
    virtual ~IDataOnRestored() = default;

    virtual void OnRestoredFromStorage() = 0;
};

}  // namespace Tandwick
