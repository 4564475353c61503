/*
 * Writes a tree of objects as JSON text that holds only what differs from a base. The base is the
 * object's template, or a blank object when it has none. The walk goes down both trees side by
 * side: a child that the template has too becomes an override, and any other is written as an
 * object of its own, perhaps with its own template. Fields are compared by their JSON text, and
 * the finished value is laid out by Format. The result uses the keys that LoadObjects reads.
 */
#include "Engine/Scene/ObjectWriter.h"

#include <boost/json.hpp>
#include <optional>

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/References.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {
namespace {

namespace json = boost::json;

/// The text of one field, or none when its type has no text form.
std::optional<std::string> TextOf(const Field& field, const ReferenceScope& scope) {
    JsonWriter writer(JsonStyle::Authored);
    writer.SetReferences(&scope);
    // A type whose write throws counts as having no text form, and its field is then left out
    // instead of ending the whole write.
    try {
        field.type->write(writer, field.value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return writer.TakeText();
}

json::array ArrayOf(Vec3 vector, bool withZ) {
    json::array array{vector.x, vector.y};
    if (withZ) {
        array.push_back(vector.z);
    }
    return array;
}

std::string ScalarText(const json::value& value) {
    JsonWriter writer(JsonStyle::Authored);
    switch (value.kind()) {
        case json::kind::bool_:
            writer.Bool(value.get_bool());
            break;
        case json::kind::int64:
            writer.Integer(value.get_int64());
            break;
        case json::kind::uint64:
            writer.Unsigned(value.get_uint64());
            break;
        case json::kind::double_: {
            // Placements are floats, whose shortest text is shorter than that of the same double.
            const double number = value.get_double();
            const auto single = static_cast<float>(number);
            // The float 0.1f held as a double is 0.10000000149011612, which survives the trip
            // through float and is written as a float. The double 0.1 parsed from a field's text
            // does not, and is written as a double.
            static_cast<double>(single) == number ? writer.Number(single) : writer.Number(number);
            break;
        }
        case json::kind::string:
            writer.String(std::string_view(value.get_string()));
            break;
        default:
            writer.Null();
    }
    return writer.TakeText();
}

/// Indents as files are written by hand: a list of numbers or names, such as a position, stays on one line.
std::string Format(const json::value& value, const std::string& indent = {}) {
    const std::string inner = indent + "  ";
    if (const json::object* object = value.if_object()) {
        if (object->empty()) {
            return "{}";
        }
        std::string text = "{";
        for (const auto& member : *object) {
            // The text is longer than its opening brace from the second member on, which is when a
            // comma is due.
            text += fmt::format("{}\n{}{}: {}", text.size() > 1 ? "," : "", inner,
                                ScalarText(json::value(member.key())), Format(member.value(), inner));
        }
        return text + "\n" + indent + "}";
    }
    if (const json::array* array = value.if_array()) {
        // One list or record inside is enough to break the lines: [1, 2] stays as it is, while
        // [[1, 2], [3, 4]] puts each pair on its own line. An empty list counts as flat.
        const bool isFlat = std::ranges::none_of(*array, [](const json::value& item) { return item.is_structured(); });
        std::string text = "[";
        for (const json::value& item : *array) {
            const std::string separator = text.size() > 1 ? (isFlat ? ", " : ",") : "";
            text += isFlat ? separator + Format(item) : fmt::format("{}\n{}{}", separator, inner, Format(item, inner));
        }
        return text + (isFlat || array->empty() ? "]" : "\n" + indent + "]");
    }
    return ScalarText(value);
}

/// What a record changes of its base: the members that differ, down to lists and values, which go whole. Unchanged,
/// it is an empty record.
json::value Difference(const json::value& value, const json::value& base) {
    const json::object* record = value.if_object();
    const json::object* baseRecord = base.if_object();
    // Only two records can be compared member by member. A list [1, 2] over a base [1, 3] is
    // returned as [1, 2].
    if (!record || !baseRecord) {
        return value;
    }
    json::object changes;
    for (const auto& [key, member] : *record) {
        const json::value* baseMember = baseRecord->if_contains(key);
        // A variant is read by its type, which goes along with any change.
        if (!baseMember || *baseMember != member || key == "type") {
            // {"type": "A", "x": 1, "y": 2} over {"type": "A", "x": 1, "y": 3} gives {"type": "A",
            // "y": 2}. Nested records shrink in the same way.
            changes[key] = baseMember ? Difference(member, *baseMember) : member;
        }
    }
    return changes;
}

// Serves one call of WriteObjects: it borrows the top and both callbacks by reference, so they
// must outlive it.
class ObjectWriter {
public:
    ObjectWriter(const SceneObject& top, const TemplateOf& templateOf, const IsRebuilt& isRebuilt)
        : m_top(top), m_templateOf(templateOf), m_isRebuilt(isRebuilt) {}

    json::object Write(const SceneObject& object) {
        json::object written;
        const std::string templateName = m_templateOf(object);
        const SceneObject* original = nullptr;
        if (!templateName.empty()) {
            written["template"] = templateName;
            original = &Keep(templateName);
        }
        // At the top of a template the counterpart and the template's top are the same object.
        // Further down, only the counterpart moves.
        AddDifferences(written, object, original, original);
        return written;
    }

private:
    const SceneObject& Keep(const std::string& templateName) {
        // Holding the shared pointer keeps the template alive as long as the writer, so the
        // returned reference stays valid. When the vector grows it moves the pointers, not the
        // trees.
        return m_templates.emplace_back(Resources::Load<ObjectTree>(templateName))->Root();
    }

    /// `original` is the template's counterpart of `object`, and `originalTop` the template's top.
    void AddDifferences(json::object& written, const SceneObject& object, const SceneObject* original,
                        const SceneObject* originalTop) {
        // Has the name that the loader gives to an object without one, so an object still called
        // "Object" needs no "name".
        const SceneObject blank("Object");
        const SceneObject& base = original ? *original : blank;
        if (object.Name() != base.Name()) {
            written["name"] = object.Name();
        }
        if (object.IsActive() != base.IsActive()) {
            written["active"] = object.IsActive();
        }
        if (object.Layer() != base.Layer()) {
            // Data holds the layer's name, not its number. A number outside the list makes at
            // throw.
            written["layer"] = Resources::Load<Layers>()->objectLayers.at(object.Layer());
        }
        AddPlacement(written, object, base);
        AddComponents(written, object, original, originalTop);
        AddChildren(written, object, original, originalTop);
    }

    static void AddPlacement(json::object& written, const SceneObject& object, const SceneObject& base) {
        if (object.Offset() != base.Offset()) {
            // A zero z is still written when the base has another: (1, 2, 0) over a base at z 5
            // goes as [1, 2, 0], since [1, 2] would say nothing of the change. With both at zero
            // it goes as [1, 2].
            written["position"] = ArrayOf(object.Offset(), object.Offset().z != 0.0f || base.Offset().z != 0.0f);
        }
        const Vec3 angles = object.LocalEulerAngles();
        if (angles != base.LocalEulerAngles()) {
            // A turn about z alone goes as the bare number that the loader takes for one: (0, 0,
            // 90) as 90.
            written["rotation"] =
                angles.x == 0.0f && angles.y == 0.0f ? json::value(angles.z) : json::value(ArrayOf(angles, true));
        }
        const Vec3 scale = object.LocalScale();
        if (scale != base.LocalScale()) {
            // A scale that is equal on all axes goes as one number: (2, 2, 2) as 2.
            written["scale"] =
                scale.x == scale.y && scale.y == scale.z ? json::value(scale.x) : json::value(ArrayOf(scale, true));
        }
    }

    void AddComponents(json::object& written, const SceneObject& object, const SceneObject* original,
                       const SceneObject* originalTop) {
        // Numbers the components of each type to form their keys: the first Door is "Door", the
        // second "Door#2". Destroyed ones are skipped before counting, so they use up no number.
        std::map<const ComponentType*, int> counts;
        for (const auto& component : object.OwnedComponents()) {
            if (component->IsDestroyed()) {
                continue;
            }
            // Throws for a component whose class was never registered, which ends the write.
            const ComponentType& type = ComponentType::Of(*component);
            const int number = ++counts[&type];
            const std::string key = number == 1 ? std::string(type.Name()) : fmt::format("{}#{}", type.Name(), number);
            const Ref<Component> inherited = original ? original->GetByTypeName(key) : nullptr;
            // Without an inherited component, a newly created one supplies the default values to
            // compare with.
            std::unique_ptr<Component> blank = inherited ? nullptr : type.Create();
            Component& base = inherited ? *inherited : *blank;
            const ReferenceScope scope(const_cast<SceneObject&>(object), const_cast<SceneObject&>(m_top));
            // The template's references are written within the template's own tree, and the
            // object's within the tree being written. The two texts can then match although they
            // refer to different objects.
            const std::optional<ReferenceScope> baseScope =
                inherited ? std::optional<ReferenceScope>(std::in_place, const_cast<SceneObject&>(*original),
                                                          const_cast<SceneObject&>(*originalTop))
                          : std::nullopt;
            json::object fields = FieldDifferences(*component, base, scope, baseScope ? &*baseScope : nullptr);
            // A component that the template lacks is written even as {}, because its key alone
            // makes the loader attach it.
            if (!fields.empty() || !inherited) {
                written[key] = std::move(fields);
            }
        }
    }

    static json::object FieldDifferences(Component& component, Component& base, const ReferenceScope& scope,
                                         const ReferenceScope* baseScope) {
        json::object written;
        const FieldList fields = component.Fields();
        const FieldList baseFields = base.Fields();
        // Both components are of one class, which lists the same fields for each of its
        // components, so an index stands for the same field in both.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::optional<std::string> text = TextOf(fields[i], scope);
            if (!text) {
                continue;
            }
            // A blank component refers to nothing, so any scope writes its references.
            const std::optional<std::string> baseText = TextOf(baseFields[i], baseScope ? *baseScope : scope);
            if (text != baseText) {
                // Without a base text the base is null, which is no record, so the value goes
                // whole.
                written[fields[i].name] = Difference(json::parse(*text), baseText ? json::parse(*baseText) : nullptr);
            }
        }
        return written;
    }

    void AddChildren(json::object& written, const SceneObject& object, const SceneObject* original,
                     const SceneObject* originalTop) {
        json::object overrides;
        json::array children;
        std::vector<const SceneObject*> unmatched;
        if (original) {
            for (const auto& child : original->OwnedChildren()) {
                unmatched.push_back(child.get());
            }
        }
        for (const auto& child : object.OwnedChildren()) {
            // The test for a callback comes first, as an empty one cannot be called. A child
            // skipped here gets no entry at all.
            if (child->IsDestroyed() || (m_isRebuilt && m_isRebuilt(*child))) {
                continue;
            }
            const auto counterpart = std::ranges::find(unmatched, child->Name(), &SceneObject::Name);
            if (counterpart == unmatched.end()) {
                // Goes through Write, not AddDifferences, so that the child may name a template of
                // its own.
                children.push_back(Write(*child));
                continue;
            }
            json::object changes;
            // The child belongs to the same template as its parent, so the template's top is
            // passed on unchanged.
            AddDifferences(changes, *child, *counterpart, originalTop);
            // An untouched child leaves no trace, so an unchanged branch of a template adds
            // nothing to the file.
            if (!changes.empty()) {
                overrides[child->Name()] = std::move(changes);
            }
            unmatched.erase(counterpart);
        }
        if (!overrides.empty()) {
            written["overrides"] = std::move(overrides);
        }
        if (!children.empty()) {
            written["children"] = std::move(children);
        }
    }

    const SceneObject& m_top;
    const TemplateOf& m_templateOf;
    const IsRebuilt& m_isRebuilt;
    // Every template used so far, kept because the walk holds plain pointers and references into
    // them.
    std::vector<std::shared_ptr<ObjectTree>> m_templates;
};

}  // namespace

std::string WriteObjects(const SceneObject& top, const TemplateOf& templateOf, const IsRebuilt& isRebuilt) {
    // The writer is a temporary that lives until Format returns; the JSON value holds copies and
    // no references into the templates.
    return Format(ObjectWriter(top, templateOf, isRebuilt).Write(top));
}

}  // namespace Tandwick
