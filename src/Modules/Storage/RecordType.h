#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Data/Codec.h"
#include "Modules/Storage/IStorageData.h"
#include "Modules/Storage/StoredText.h"

namespace Tandwick {

template <class T>
concept StorageRecord = std::derived_from<T, IStorageData> && Record<T>;

/// What a storage needs to know of a type of record.
struct RecordType {
    template <StorageRecord T>
    static const RecordType& Of() {
        static const RecordType type{
            .name = T::kRecordName,
            .fullName = FullNameOf<T>(),
            .create = []() -> std::unique_ptr<IStorageData> { return std::make_unique<T>(); },
            .read = [](const JsonReader& json, IStorageData& record) { json.Read(static_cast<T&>(record)); },
            .write = [](const IStorageData& record) { return StoredTextOf(static_cast<const T&>(record)); },
        };
        return type;
    }

    std::string_view name;
    std::string fullName;
    std::unique_ptr<IStorageData> (*create)();
    void (*read)(const JsonReader& json, IStorageData& record);
    /// As ToJson would write it.
    StoredText (*write)(const IStorageData& record);

private:
    /// A record whose text is large may keep the pieces of the last one, and give `WriteStoredText()`.
    template <class T>
    static StoredText StoredTextOf(const T& record) {
        if constexpr (requires { record.WriteStoredText(); }) {
            return record.WriteStoredText();
        } else {
            return StoredText(ToJson(record));
        }
    }

    template <class T>
    static std::string FullNameOf() {
        if constexpr (requires { T::kStorageName; }) {
            return std::string(T::kStorageName);
        }
        return "Game." + std::string(T::kRecordName);
    }
};

}  // namespace Tandwick
