/*
 * Turns C++ values into JSON and back, with a Codec specialisation chosen at compile time from the
 * value's type. ErasedCodec and ValueTypeOf put that codec behind a table of function pointers,
 * and FieldsOf pairs the table with the address of each field, so that a record can be handled
 * field by field without knowing the types. Lists, maps and nullable values pass their contents on
 * through JsonReader and JsonWriter. Errors travel as exceptions: a map catches them entry by
 * entry where faults are forgiven, while a list lets them go to its caller.
 */
#pragma once

#include <array>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <variant>

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Data/EnumNames.h"
#include "Engine/Data/Fields.h"
#include "Engine/Data/JsonReader.h"
#include "Engine/Data/JsonWriter.h"

namespace Tandwick {

/// Where faults are forgiven, a field that cannot be read is logged, and `restore` gives it back its first value.
void ReadFields(const JsonReader& json, const FieldList& fields, std::string_view typeName,
                const std::function<void(std::size_t field)>& restore = {});
void WriteFields(JsonWriter& json, const FieldList& fields);
void RelinkFields(const FieldList& fields, const CloneMap& clones);
[[noreturn]] void ThrowNotWritable(const std::type_info& type);

// The list points into `record`, so it must not be used after the record is gone or has moved.
// Fields stand in the order of RECORD, a base's before those of the derived record, so an index
// means the same field for each object of a type.
template <Record T>
FieldList FieldsOf(T& record) {
    FieldList fields;
    T::ListFields(record, fields);
    return fields;
}

/// Gives a field of a record the value that a new record has.
template <Record T>
void RestoreField(const FieldList& fields, std::size_t field) {
    // A type that cannot be default-built has no first value to offer, and its field then stays as
    // it is.
    if constexpr (std::default_initializable<T>) {
        T initial;
        const FieldList initialFields = FieldsOf(initial);
        // Both lists come from the same ListFields, so one index gives two pointers of one type,
        // which the untyped copy relies on.
        fields[field].type->copy(initialFields[field].value, fields[field].value);
    }
}

/// How a type is read, written and relinked after cloning. This one serves records, and types with their own
/// `ReadJson(const JsonReader&)`, `WriteJson(JsonWriter&) const` and `Relink(const CloneMap&)`, which come first.
template <class T>
struct Codec {
    static void Read(const JsonReader& json, T& value) {
        if constexpr (requires { value.ReadJson(json); }) {
            value.ReadJson(json);
        } else {
            // An unreadable type is refused when compiled, whereas Write below refuses an
            // unwritable one only when called.
            static_assert(Record<T>, "A listed field's type needs RECORD, ReadJson or a Codec of its own");
            const FieldList fields = FieldsOf(value);
            // The untyped ReadFields cannot build a new T, so it gets this callback to do so.
            ReadFields(json, fields, T::kRecordName, [&fields](std::size_t field) { RestoreField<T>(fields, field); });
        }
    }

    static void Write(JsonWriter& json, const T& value) {
        if constexpr (requires { value.WriteJson(json); }) {
            value.WriteJson(json);
        } else if constexpr (Record<T>) {
            // A Field holds a plain `void*`, so the list can only be made from a record that is
            // not const. The codecs' Write takes a `const void*` again.
            WriteFields(json, FieldsOf(const_cast<T&>(value)));
        } else {
            // This has to compile, because ValueTypeOf takes the address of Write for each listed
            // type, even one that is only read.
            ThrowNotWritable(typeid(T));
        }
    }

    /// Whether a stored record leaves the value out.
    static bool IsUnset([[maybe_unused]] const T& value) {
        // A record counts as set even when all its fields are at their defaults.
        if constexpr (!Record<T> && std::regular<T>) {
            return value == T{};
        }
        return false;
    }

    static void Relink([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& clones) {
        if constexpr (requires { value.Relink(clones); }) {
            value.Relink(clones);
        } else if constexpr (Record<T>) {
            RelinkFields(FieldsOf(value), clones);
        }
    }
};

/// The base of the codecs of values that refer to no scene object.
template <class T>
struct PlainCodec {
    // Compares with the zero or empty value of the type, not with the default that a record
    // declares: a number that starts at 5 is unset at 0 and set at 5.
    static bool IsUnset(const T& value) { return value == T{}; }
    static void Relink(T&, const CloneMap&) {}
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(const JsonReader& json, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = json.Bool();
        } else if constexpr (std::floating_point<T>) {
            // Too large a number becomes the largest T instead of overflowing in the cast: 1e300
            // read as a float gives about 3.4e38. The lower bound is -max(), since min() of a
            // floating type is its smallest positive normal number.
            value = static_cast<T>(Clamp<double>(json.Number(), -Limits::max(), Limits::max()));
        } else if constexpr (std::same_as<T, std::uint64_t>) {
            // Integer() works in std::int64_t, which cannot hold the upper half of this range.
            value = json.Unsigned();
        } else {
            // The limits keep the cast from changing the number: for std::uint8_t, 255 is read and
            // 256 fails, where the cast alone would make it 0.
            value = static_cast<T>(json.Integer(Limits::min(), Limits::max()));
        }
    }

    static void Write(JsonWriter& json, T value) {
        if constexpr (std::same_as<T, bool>) {
            json.Bool(value);
        } else if constexpr (std::floating_point<T>) {
            json.Number(value);
        } else if constexpr (std::same_as<T, std::uint64_t>) {
            json.Unsigned(value);
        } else {
            json.Integer(value);
        }
    }

    using Limits = std::numeric_limits<T>;
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> : PlainCodec<E> {
    static void Read(const JsonReader& json, E& value) {
        if constexpr (NamedEnum<E>) {
            if (json.IsString()) {
                value = FromName(json.String(), json);
                return;
            }
        }
        // The number need not belong to an enumerator.
        value = static_cast<E>(json.As<std::underlying_type_t<E>>());
    }

    static void Write(JsonWriter& json, E value) {
        if constexpr (NamedEnum<E>) {
            // Stored data holds the number, so an enumerator can be renamed without harm to it,
            // but not renumbered. A value without a name is written as a number in either style.
            if (!json.IsStored() && !EnumName(value).empty()) {
                json.String(EnumName(value));
                return;
            }
        }
        json.Integer(static_cast<std::int64_t>(value));
    }

    // Serves enum values and map keys. For a key, `json` is the entry's value and only tells where
    // the fault is. Fail throws, so nothing is returned for an unknown name.
    static E FromName(std::string_view name, const JsonReader& json) {
        if (const std::optional<E> value = ParseEnum<E>(name)) {
            return *value;
        }
        std::string problem = "expected one of:";
        for (const auto& enumerator : Enumerators<E>()) {
            problem.append(" ").append(enumerator.first);
        }
        json.Fail(problem);
    }
};

/// Vectors are `[x, y]` or `{"x": .., "y": ..}`; one number stands for all, and `[x, y]` leaves a Vec3's z alone.
/// A colour is "#rrggbb" or "#rrggbbaa", a rectangle `[minX, minY, maxX, maxY]`.
template <class T>
concept BuiltInValue = std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Vec2i> || std::same_as<T, Color> || std::same_as<T, Rect>;

template <class T>
struct BuiltInCodec : PlainCodec<T> {
    static void Read(const JsonReader& json, T& value);
    static void Write(JsonWriter& json, const T& value);
};

template <BuiltInValue T>
struct Codec<T> : BuiltInCodec<T> {};

/// Lists, sets and fixed arrays.
template <class T>
concept JsonList = std::ranges::range<T> && !BuiltInValue<T> && !Record<T> && requires {
    typename T::value_type;
}
&&!requires {
    typename T::mapped_type;
};

// A std::string is a range too, but BuiltInValue keeps it out of JsonList, just as `mapped_type`
// keeps out maps, which have their own codec.
template <JsonList List>
struct Codec<List> {
    using Item = typename List::value_type;

    static void Read(const JsonReader& json, List& list) {
        // Tells containers that grow from those of fixed size, as std::array has no clear().
        if constexpr (requires { list.clear(); }) {
            if (!json.IsStored()) {
                list.clear();
            }
            for (const JsonReader& item : json.Items()) {
                // Inserting at the end suits both kinds of container: a vector appends, and a
                // std::set takes the position as a mere hint and ignores duplicates.
                list.insert(list.end(), item.As<Item>());
            }
        } else {
            // Too few items are accepted, and the remaining elements keep their values: `[1, 2]`
            // read into three elements leaves the third alone.
            if (json.Size() > list.size()) {
                json.Fail("too many items");
            }
            for (std::size_t i = 0; i < json.Size(); ++i) {
                json[i].Read(list[i]);
            }
        }
    }

    static void Write(JsonWriter& json, const List& list) {
        json.BeginArray();
        for (const Item& item : list) {
            json.Write(item);
        }
        json.EndArray();
    }

    // An empty list counts as set, so a stored record does not leave it out.
    static bool IsUnset(const List&) { return false; }

    static void Relink([[maybe_unused]] List& list, [[maybe_unused]] const CloneMap& clones) {
        // Relinking changes items in place. A std::set gives only const access to its items, and
        // std::vector<bool> gives proxies, so both are passed over.
        if constexpr (std::same_as<decltype(*list.begin()), Item&>) {
            for (Item& item : list) {
                Codec<Item>::Relink(item, clones);
            }
        }
    }
};

/// Maps whose keys are texts, whole numbers or enums.
template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    /// Where faults are forgiven, an entry that cannot be read is left out, and only that one.
    static void Read(const JsonReader& json, Map& map) {
        if (!json.IsStored()) {
            map.clear();
        }
        for (const auto& [key, value] : json.Members()) {
            if (!json.ForgivesFaults()) {
                map.insert_or_assign(ReadKey(key, value), value.template As<Value>());
                continue;
            }
            try {
                // The key and the value are both read before the map is touched, so a fault in
                // either leaves no half-made entry.
                map.insert_or_assign(ReadKey(key, value), value.template As<Value>());
            } catch (const DataError& problem) {
                value.Drop(problem);
            }
        }
    }

    static void Write(JsonWriter& json, const Map& map) {
        json.BeginObject();
        for (const auto& [key, value] : map) {
            json.Write(KeyText(key), value);
        }
        json.EndObject();
    }

    static bool IsUnset(const Map&) { return false; }

    static void Relink(Map& map, const CloneMap& clones) {
        for (auto& entry : map) {
            Codec<Value>::Relink(entry.second, clones);
        }
    }

private:
    static Key ReadKey(std::string_view key, [[maybe_unused]] const JsonReader& value) {
        if constexpr (std::same_as<Key, std::string>) {
            // Keys do not pass through JsonReader::String(), which makes this check for values, so
            // it is made here.
            if (value.ForgivesFaults() && !IsUtf8(key)) {
                value.Fail("the key is not UTF-8");
            }
            return Key(key);
        } else {
            if constexpr (NamedEnum<Key>) {
                // Digits and minus signs alone mean a number, which is how KeyText writes an enum
                // value without a name. Any other text must be an enumerator's name.
                if (key.find_first_not_of("-0123456789") != std::string_view::npos) {
                    return Codec<Key>::FromName(key, value);
                }
            }
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
            // from_chars stops at the first character that does not fit, so without the test of
            // `end` the key "12a" would pass as 12.
            if (error != std::errc() || end != key.end()) {
                value.Fail("the key is not a whole number");
            }
            return static_cast<Key>(number);
        }
    }

    // The counterpart of ReadKey. Unlike enum values, enum keys go by name in stored data too.
    static std::string KeyText(const Key& key) {
        if constexpr (std::same_as<Key, std::string>) {
            return key;
        } else {
            if constexpr (NamedEnum<Key>) {
                if (!EnumName(key).empty()) {
                    return std::string(EnumName(key));
                }
            }
            return std::to_string(static_cast<std::int64_t>(key));
        }
    }
};

/// A value that may be null.
template <class Holder, class T>
struct NullableCodec {
    static void Read(const JsonReader& json, Holder& holder) {
        if (json.IsNull()) {
            holder.reset();
            return;
        }
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            // A value that is already there is read into, and a new one is made only when there is
            // none.
            json.Read(holder ? *holder : holder.emplace());
        } else {
            // An object that is already there is read into in place, so all who share it see the
            // change.
            holder = holder ? holder : std::make_shared<T>();
            json.Read(*holder);
        }
    }

    static void Write(JsonWriter& json, const Holder& holder) { holder ? json.Write(*holder) : json.Null(); }
    static bool IsUnset(const Holder& holder) { return !holder; }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {
    static void Relink(std::optional<T>& value, const CloneMap& clones) {
        if (value) {
            Codec<T>::Relink(*value, clones);
        }
    }
};

/// Clones share what it points to, so that must not refer to scene objects.
template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {
    static void Relink(std::shared_ptr<T>&, const CloneMap&) {}
};

/// One of several records, chosen by name: `{"type": "Fade", ...}`. For authored data only.
template <Record... Kinds>
struct Codec<std::variant<Kinds...>> {
    using Variant = std::variant<Kinds...>;

    static void Read(const JsonReader& json, Variant& value) {
        const JsonReader type = json.At("type");
        // The fold tries the kinds in order and stops at the first whose name matches. The comma
        // and `true` make a finished read count as a match, whatever Read returns. emplace starts
        // from a new record, so nothing of the earlier value remains. With no match the whole fold
        // is false, and the error lists the names.
        if (!((type.String() == Kinds::kRecordName && (json.Read(value.template emplace<Kinds>()), true)) || ...)) {
            type.Fail((std::string("expected one of:") + ... + (" " + std::string(Kinds::kRecordName))));
        }
    }

    static void Write(JsonWriter&, const Variant&) { ThrowNotWritable(typeid(Variant)); }
    static bool IsUnset(const Variant&) { return false; }

    static void Relink(Variant& value, const CloneMap& clones) {
        std::visit([&]<class Kind>(Kind& kind) { Codec<Kind>::Relink(kind, clones); }, value);
    }
};

/// A codec behind untyped pointers.
template <class T>
struct ErasedCodec {
    static void Read(const JsonReader& json, void* value) { Codec<T>::Read(json, *static_cast<T*>(value)); }
    static void Write(JsonWriter& json, const void* value) { Codec<T>::Write(json, *static_cast<const T*>(value)); }
    static bool IsUnset(const void* value) { return Codec<T>::IsUnset(*static_cast<const T*>(value)); }
    static void Copy(const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    static void Relink(void* value, const CloneMap& clones) { Codec<T>::Relink(*static_cast<T*>(value), clones); }
};

template <class T>
const ValueType& ValueTypeOf() {
    using Erased = ErasedCodec<T>;
    // One constant table for each type, which lasts as long as the program, so a Field can keep
    // its address.
    static constexpr ValueType kType{typeid(T),        std::is_scalar_v<T>, &Erased::Read,  &Erased::Write,
                                     &Erased::IsUnset, &Erased::Copy,       &Erased::Relink};
    return kType;
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Stored, bool indented = false) {
    JsonWriter json(style, indented);
    json.Write(value);
    return json.TakeText();
}

/// Throws a DataError when the text is not a T.
template <class T>
T FromJson(std::string_view text, JsonStyle style = JsonStyle::Stored) {
    // The document is gone once this line is done, so T must own its data and not keep views of
    // the text.
    return JsonDocument(text, style).Root().As<T>();
}

}  // namespace Tandwick
