#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Data/Codec.h"
#include "Modules/Storage/IStorageData.h"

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
            .write = [](const IStorageData& record) { return ToJson(static_cast<const T&>(record)); },
        };
        return type;
    }

    std::string_view name;
    std::string fullName;
    std::unique_ptr<IStorageData> (*create)();
    void (*read)(const JsonReader& json, IStorageData& record);
    std::string (*write)(const IStorageData& record);

private:
    template <class T>
    static std::string FullNameOf() {
        if constexpr (requires { T::kStorageName; }) {
            return std::string(T::kStorageName);
        }
        return "Game." + std::string(T::kRecordName);
    }
};

}  // namespace Tandwick
