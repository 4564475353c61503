#pragma once

#include <functional>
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
            .readText = ReaderOfText<T>(),
        };
        return type;
    }

    /// Keeps a part of a stored text that could not be read, and says where.
    using KeepDropped = std::function<void(std::string text)>;
    using TextReader = bool (*)(std::shared_ptr<const std::string> text, IStorageData& record, KeepDropped keepDropped);

    std::string_view name;
    std::string fullName;
    std::unique_ptr<IStorageData> (*create)();
    void (*read)(const JsonReader& json, IStorageData& record);
    /// As ToJson would write it.
    StoredText (*write)(const IStorageData& record);
    /// For a record whose text is large, and that can take it in without parsing all of it now: false, having read
    /// nothing, when it cannot. Null for the others.
    TextReader readText = nullptr;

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

    /// A record may read its text itself, with `ReadStoredText(text, keepDropped)`.
    template <class T>
    static TextReader ReaderOfText() {
        if constexpr (requires(T & record, std::shared_ptr<const std::string> text, KeepDropped keep) {
                          { record.ReadStoredText(text, keep) } -> std::same_as<bool>;
                      }) {
            return [](std::shared_ptr<const std::string> text, IStorageData& record, KeepDropped keepDropped) {
                return static_cast<T&>(record).ReadStoredText(std::move(text), std::move(keepDropped));
            };
        } else {
            return nullptr;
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
