#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>

#include "Engine/Data/Codec.h"

/// The JSON of the progress records, on the disk and in the cloud. It differs from that of other stored records:
/// a member that starts at something other than zero is left out only at that value, so its zero reads back;
/// empty texts are written; and some computed values follow the members, for readers other than the game.
namespace Tandwick::StoredForm {

/// Written unless it is 0 or false, and never read.
struct Computed {
    std::string_view name;
    std::variant<bool, int> value;
};

/// Where faults are forgiven, a member that cannot be read is logged and given back its initial value by `restore`.
void ReadMembers(const JsonReader& json, const FieldList& fields, const std::function<void(std::size_t)>& restore);
/// From the field at `first` on.
void WriteMembers(JsonWriter& json, const FieldList& fields, const FieldList& initialFields,
                  std::initializer_list<Computed> computed, std::size_t first = 0);

template <Record T>
void Read(const JsonReader& json, T& record) {
    const FieldList fields = FieldsOf(record);
    ReadMembers(json, fields, [&fields](std::size_t field) { RestoreField<T>(fields, field); });
}

template <Record T>
void Write(JsonWriter& json, const T& record, std::initializer_list<Computed> computed = {}, std::size_t first = 0) {
    static T initial;
    static const FieldList kInitialFields = FieldsOf(initial);
    // Every commit writes thousands of these, so the list is made at its full size.
    FieldList fields;
    fields.reserve(kInitialFields.size());
    T::ListFields(const_cast<T&>(record), fields);
    WriteMembers(json, fields, kInitialFields, computed, first);
}

/// The codec of a small record that, like a number, is left out when it is all zero.
template <Record T>
struct ValueCodec : PlainCodec<T> {
    static void Read(const JsonReader& json, T& value) { StoredForm::Read(json, value); }
    static void Write(JsonWriter& json, const T& value) { value.WriteJson(json); }
};

}  // namespace Tandwick::StoredForm
