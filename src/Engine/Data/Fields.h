#pragma once

#include <boost/describe/enum.hpp>
#include <boost/preprocessor/control/iif.hpp>
#include <boost/preprocessor/punctuation/is_begin_parens.hpp>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Tandwick {

class CloneMap;
class JsonReader;
class JsonWriter;

/// What can be done with a field without knowing its type. Codec.h makes one for each type.
struct ValueType {
    const std::type_info& id;
    /// A number, flag or enum, whose zero a stored record leaves out.
    bool isScalar;
    void (*read)(const JsonReader& json, void* value);
    void (*write)(JsonWriter& json, const void* value);
    bool (*isUnset)(const void* value);
    void (*copy)(const void* from, void* to);
    void (*relink)(void* value, const CloneMap& clones);
};

template <class T>
const ValueType& ValueTypeOf();

/// One listed field of one record or component.
struct Field {
    std::string_view name;
    void* value;
    const ValueType* type;

    /// Null unless it is a T.
    template <class T>
    T* As() const {
        return type->id == typeid(T) ? static_cast<T*>(value) : nullptr;
    }
};

using FieldList = std::vector<Field>;

template <class T>
void AddField(FieldList& fields, std::string_view name, T& value) {
    fields.push_back({name, &value, &ValueTypeOf<T>()});
}

/// A field goes by its name without the "m_".
consteval std::string_view KeyOfField(std::string_view name) {
    return name.starts_with("m_") ? name.substr(2) : name;
}

/// A plain type that lists its fields with RECORD.
template <class T>
concept Record = requires {
    T::kRecordName;
};

}  // namespace Tandwick

/// Lists the fields that JSON holds, last in a struct or class: `RECORD(Prize, (stars, m_name, (m_id, "key")))`.
#define RECORD(Type, fields)                               \
public:                                                    \
    static constexpr std::string_view kRecordName = #Type; \
    TANDWICK_LIST_FIELDS(Type, , fields)

/// The same for a record that adds to another.
#define DERIVED_RECORD(Type, Base, fields)                 \
public:                                                    \
    static constexpr std::string_view kRecordName = #Type; \
    TANDWICK_LIST_FIELDS(Type, Base::ListFields(self, list);, fields)

// A template, so that only the source files that read or write a type pay for compiling its list.
#define TANDWICK_LIST_FIELDS(Type, inherited, fields)                           \
    template <class Self = Type>                                                \
    static void ListFields([[maybe_unused]] std::type_identity_t<Self>& self,   \
                           [[maybe_unused]] ::Tandwick::FieldList& list) {      \
        inherited TANDWICK_FOR_EACH(TANDWICK_ADD_FIELD, TANDWICK_UNWRAP fields) \
    }

#define TANDWICK_ADD_FIELD(field) \
    BOOST_PP_IIF(BOOST_PP_IS_BEGIN_PARENS(field), TANDWICK_ADD_RENAMED_FIELD, TANDWICK_ADD_PLAIN_FIELD)(field)
#define TANDWICK_ADD_PLAIN_FIELD(field) ::Tandwick::AddField(list, ::Tandwick::KeyOfField(#field), self.field);
#define TANDWICK_ADD_RENAMED_FIELD(fieldAndKey) TANDWICK_ADD_FIELD_AS fieldAndKey
#define TANDWICK_ADD_FIELD_AS(field, key) ::Tandwick::AddField(list, key, self.field);

// Applies a macro to each of up to 85 arguments: every rescan unfolds one more.
#define TANDWICK_FOR_EACH(macro, ...) __VA_OPT__(TANDWICK_RESCAN(TANDWICK_FOR_FIRST(macro, __VA_ARGS__)))
#define TANDWICK_FOR_FIRST(macro, first, ...) \
    macro(first) __VA_OPT__(TANDWICK_FOR_REST TANDWICK_CALL(macro, __VA_ARGS__))
#define TANDWICK_FOR_REST() TANDWICK_FOR_FIRST
#define TANDWICK_CALL ()
#define TANDWICK_RESCAN(...) TANDWICK_RESCAN_21(TANDWICK_RESCAN_21(TANDWICK_RESCAN_21(TANDWICK_RESCAN_21(__VA_ARGS__))))
#define TANDWICK_RESCAN_21(...) TANDWICK_RESCAN_5(TANDWICK_RESCAN_5(TANDWICK_RESCAN_5(TANDWICK_RESCAN_5(__VA_ARGS__))))
#define TANDWICK_RESCAN_5(...) TANDWICK_RESCAN_1(TANDWICK_RESCAN_1(TANDWICK_RESCAN_1(TANDWICK_RESCAN_1(__VA_ARGS__))))
#define TANDWICK_RESCAN_1(...) __VA_ARGS__
#define TANDWICK_UNWRAP(...) __VA_ARGS__
