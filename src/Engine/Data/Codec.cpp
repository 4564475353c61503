/*
 * Reads and writes the built-in value types as JSON, and whole records through lists of fields.
 * BuiltInCodec forwards to the ReadValue and WriteValue overloads for its type, while ReadFields
 * and WriteFields walk a FieldList and call the functions that each field's type supplies. Stored
 * JSON is treated differently throughout: vectors are written as objects, unset fields are left
 * out, and unknown members are passed over.
 */
#include "Engine/Data/Codec.h"

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"

namespace Tandwick {
namespace {

constexpr std::array<std::string_view, 4> kAxes{"x", "y", "z", "w"};

void ReadValue(const JsonReader& json, std::string& text) {
    text = json.IsNull() ? std::string_view() : json.String();
}

void WriteValue(JsonWriter& json, const std::string& text) {
    json.String(text);
}

// Takes one number for all components, an object keyed by axis, or an array. A vector of three
// also takes two numbers, and its z then keeps the value it had, as does an axis that the object
// does not name.
template <int Length, class Number>
void ReadValue(const JsonReader& json, glm::vec<Length, Number>& vector) {
    if (json.IsNumber()) {
        // A lone 2 read into a vector of three gives 2, 2, 2.
        vector = glm::vec<Length, Number>(json.As<Number>());
    } else if (json.IsObject()) {
        FieldList axes;
        for (int i = 0; i < Length; ++i) {
            AddField(axes, kAxes[i], vector[i]);
        }
        ReadFields(json, axes, "a vector");
    } else if (json.Size() == Length || (Length == 3 && json.Size() == 2)) {
        for (std::size_t i = 0; i < json.Size(); ++i) {
            json[i].Read(vector[i]);
        }
    } else {
        json.Fail(fmt::format("expected {} numbers", Length));
    }
}

template <int Length, class Number>
void WriteValue(JsonWriter& json, const glm::vec<Length, Number>& vector) {
    json.IsStored() ? json.BeginObject() : json.BeginArray();
    for (int i = 0; i < Length; ++i) {
        json.IsStored() ? json.Write(kAxes[i], vector[i]) : json.Write(vector[i]);
    }
    json.IsStored() ? json.EndObject() : json.EndArray();
}

void ReadValue(const JsonReader& json, Color& color) {
    const std::optional<Color> parsed = Color::Parse(json.String());
    if (!parsed) {
        json.Fail("expected a colour, #rrggbb or #rrggbbaa");
    }
    color = *parsed;
}

void WriteValue(JsonWriter& json, const Color& color) {
    json.String(color.ToHex());
}

void ReadValue(const JsonReader& json, Rect& rect) {
    const auto edges = json.As<Vec4>();
    // The four numbers are left, bottom, right and top, not a corner and a size: 1, 1, 3, 2 is 2
    // wide and 1 high.
    rect = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void WriteValue(JsonWriter& json, const Rect& rect) {
    json.Write(Vec4(rect.min, rect.max));
}

[[noreturn]] void FailUnknownField(const JsonReader& json, const FieldList& fields, std::string_view typeName) {
    std::string problem = fmt::format("no such field; {} has:", typeName);
    for (const Field& field : fields) {
        problem += fmt::format(" {}", field.name);
    }
    json.Fail(problem);
}

}  // namespace

template <class T>
void BuiltInCodec<T>::Read(const JsonReader& json, T& value) {
    ReadValue(json, value);
}

template <class T>
void BuiltInCodec<T>::Write(JsonWriter& json, const T& value) {
    WriteValue(json, value);
}

// The bodies of Read and Write are in this source alone, so each type needs its instantiation
// here, and overloads of ReadValue and WriteValue above.
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vec2>;
template struct BuiltInCodec<Vec3>;
template struct BuiltInCodec<Vec4>;
template struct BuiltInCodec<Vec2i>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Rect>;

// Goes by the members of the JSON, so a field that is not mentioned keeps its value. Where faults
// are forgiven, a DataError from one field does not stop the rest from being read.
void ReadFields(const JsonReader& json, const FieldList& fields, std::string_view typeName,
                const std::function<void(std::size_t field)>& restore) {
    for (const auto& [key, value] : json.Members()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end()) {
            // A "type" member may stand in a record that has no such field, as long as it names
            // that record.
            const bool namesTheRecord = key == "type" && value.IsString() && value.String() == typeName;
            if (!json.IsStored() && !namesTheRecord) {
                FailUnknownField(value, fields, typeName);
            }
        } else if (json.IsStored() && (value.IsNull() || (field->type->isScalar && value.IsZero()))) {
            // In stored JSON, null or a scalar zero counts as not set: a field that already holds
            // 5 stays 5 when the member says 0.
            continue;
        } else if (!json.ForgivesFaults()) {
            field->type->read(value, field->value);
        } else {
            try {
                field->type->read(value, field->value);
            } catch (const DataError& problem) {
                value.Forgive(problem);
                if (restore) {
                    // The failed read may have changed part of the value, such as the x of a
                    // vector whose y is faulty, so the caller is told the field's index and can
                    // put the value back.
                    restore(static_cast<std::size_t>(field - fields.begin()));
                }
            }
        }
    }
}

void WriteFields(JsonWriter& json, const FieldList& fields) {
    json.BeginObject();
    for (const Field& field : fields) {
        // Outside stored JSON every field is written, even an unset one.
        if (!json.IsStored() || !field.type->isUnset(field.value)) {
            json.Key(field.name);
            field.type->write(json, field.value);
        }
    }
    json.EndObject();
}

void RelinkFields(const FieldList& fields, const CloneMap& clones) {
    for (const Field& field : fields) {
        field.type->relink(field.value, clones);
    }
}

void ThrowNotWritable(const std::type_info& type) {
    throw std::logic_error(fmt::format("{} cannot be written as JSON", TypeName(type)));
}

}  // namespace Tandwick
