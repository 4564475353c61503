/*
 * Reads and writes a record's members through its field list, as one JSON object. Reading touches
 * only the members that are present and not null, so the others keep what the record already held;
 * writing skips those that `IsLeftOut` picks.
 */
#include "Game/GameProgress/StoredForm.h"

#include <algorithm>

namespace Tandwick::StoredForm {
namespace {

// A number that starts at -1 is left out at -1 and written at 0. Texts are never left out, and
// other types go by their own `isUnset`.
bool IsLeftOut(const Field& field, const Field& initial) {
    if (field.type == &ValueTypeOf<int>()) {
        return *field.As<int>() == *initial.As<int>();
    }
    if (field.type == &ValueTypeOf<bool>()) {
        return *field.As<bool>() == *initial.As<bool>();
    }
    return field.type != &ValueTypeOf<std::string>() && field.type->isUnset(field.value);
}

}  // namespace

void ReadMembers(const JsonReader& json, const FieldList& fields, const std::function<void(std::size_t)>& restore) {
    for (const auto& [key, value] : json.Members()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end() || value.IsNull()) {
            continue;
        }
        if (!json.ForgivesFaults()) {
            field->type->read(value, field->value);
            continue;
        }
        try {
            field->type->read(value, field->value);
        } catch (const DataError& problem) {
            value.Forgive(problem);
            // The read may have stopped halfway through the field, so its initial value is put
            // back.
            restore(static_cast<std::size_t>(field - fields.begin()));
        }
    }
}

void WriteMembers(JsonWriter& json, const FieldList& fields, const FieldList& initialFields,
                  std::initializer_list<Computed> computed, std::size_t first) {
    json.BeginObject();
    // One index serves both lists, so they must hold the same fields in the same order.
    for (std::size_t i = first; i < fields.size(); ++i) {
        if (!IsLeftOut(fields[i], initialFields[i])) {
            json.Key(fields[i].name);
            fields[i].type->write(json, fields[i].value);
        }
    }
    for (const Computed& extra : computed) {
        const auto write = [&](auto value) {
            if (value) {
                json.Write(extra.name, value);
            }
        };
        std::visit(write, extra.value);
    }
    json.EndObject();
}

}  // namespace Tandwick::StoredForm
