/*
 * Finds a value to animate by its path and reads and writes it in one form, whatever it belongs
 * to. PropertyPath splits the path into targets, a name and perhaps a lane, and Find looks these
 * up among objects, components and their fields. The Property that results remembers its kind and,
 * for a field, the address and type. Numbers pass through Get and Set in up to four lanes; a kind
 * without lanes passes through GetText and SetText as JSON.
 */
#include "Engine/Animation/Property.h"

#include <ranges>

#include "Engine/Scene/RectTransform.h"

namespace Tandwick {
namespace {

// Strips blanks only, not tabs. Text that is empty or all blanks has no first letter to start from
// and gives an empty string.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

}  // namespace

ReferenceScope AnimationScope(SceneObject& owner) {
    return {owner, owner.Root()};
}

// Reads the path from its end: "A, B.position.y" gives lane 1, the name "position" and the targets
// "A" and "B". A path without targets gets "." as its only one.
PropertyPath PropertyPath::Parse(std::string_view text) {
    constexpr std::string_view kLaneLetters = "xyzwrgba";
    PropertyPath path;
    // Something has to stand before the lane, so in ".x" the "x" is the name and no lane is set.
    if (text.size() > 2 && text[text.size() - 2] == '.' && kLaneLetters.find(text.back()) != text.npos) {
        // Both sets of letters share four lanes: "g" is at 5, and 5 % 4 gives lane 1, the same as
        // "y".
        path.lane = static_cast<int>(kLaneLetters.find(text.back()) % 4);
        text.remove_suffix(2);
    }
    const size_t dot = text.rfind('.');
    // Without a dot, npos + 1 wraps round to 0, and the whole text is the name.
    path.name = text.substr(dot + 1);
    const std::string_view targets = dot == text.npos || dot == 0 ? "." : text.substr(0, dot);
    for (const auto target : std::views::split(targets, ',')) {
        path.targets.push_back(Trimmed({target.begin(), target.end()}));
    }
    return path;
}

// A string is read as a colour and fills four lanes, and a flag becomes 0 or 1. An array's size is
// stored beside its numbers, which tells [1, 2] from [1, 2, 0, 0].
void Amount::ReadJson(const JsonReader& json) {
    if (json.IsString()) {
        *this = {json.As<Color>(), Vec4::length()};
    } else if (json.IsArray()) {
        const auto lanes = json.As<std::array<float, 4>>();
        *this = {Vec4(lanes[0], lanes[1], lanes[2], lanes[3]), static_cast<int>(json.Size())};
    } else {
        *this = {json.IsBool() ? static_cast<float>(json.Bool()) : json.As<float>()};
    }
}

// The target has to be a Component or a SceneObject, as whatever is not the first is cast to the
// second. For a component only its own names count; for an object, its components are searched
// too.
Property Property::Find(EngineObject& target, std::string_view name) {
    auto* const component = dynamic_cast<Component*>(&target);
    SceneObject& object = component ? component->Object() : static_cast<SceneObject&>(target);
    const auto lookUp = [&](std::string_view key) {
        return component ? OfComponent(*component, key) : OfObject(object, key);
    };
    if (const auto property = lookUp(name)) {
        return *property;
    }
    // A real field called "alpha" has been found above and wins. Otherwise the property is
    // narrowed to the last number of the colour, so it has one lane, and writing it leaves red,
    // green and blue alone.
    if (auto color = name == "alpha" ? lookUp("color") : std::nullopt; color && color->m_kind == Kind::Color) {
        color->m_field = &color->FieldAs<Color>().a;
        color->m_kind = Kind::Float;
        return *color;
    }
    throw DataError(fmt::format("\"{}\" has no \"{}\" to animate", object.Name(), name));
}

std::vector<Property> Property::Find(SceneObject& owner, const PropertyPath& path) {
    std::vector<Property> found;
    for (const std::string& target : path.targets) {
        found.push_back(Find(AnimationScope(owner).Find(target, [](EngineObject&) { return true; }), path.name));
        // Lanes count from 0, so "z", which is 2, is refused for a Vec2 with its two lanes. A text
        // has none and refuses every lane.
        if (path.lane && *path.lane >= found.back().LaneCount()) {
            throw DataError(fmt::format("\"{}\" has no such axis or channel", path.name));
        }
    }
    return found;
}

std::optional<Property> Property::OfObject(SceneObject& object, std::string_view name) {
    constexpr std::pair<std::string_view, Kind> kOwn[] = {
        {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};
    // The object's own names come first, so a component's field called "position" is reached only
    // when the component itself is the target.
    for (const auto& [key, kind] : kOwn) {
        if (key == name) {
            return Property(object, kind);
        }
    }
    // Without a rectangle, "size" is looked for among the components' fields like any other name.
    if (name == "size" && object.FindRect()) {
        return OfComponent(*object.FindRect(), "sizeDelta");
    }
    for (const auto& component : object.OwnedComponents()) {
        // Every component has "enabled", but nobody means the rectangle's.
        if (name == "enabled" && component.get() == object.FindRect()) {
            continue;
        }
        // The first component that has the name wins, so the order of the components decides
        // between equal names.
        if (const auto property = OfComponent(*component, name)) {
            return property;
        }
    }
    return std::nullopt;
}

std::optional<Property> Property::OfComponent(Component& component, std::string_view name) {
    if (name == "enabled") {
        return Property(component, Kind::Enabled);
    }
    // A component whose type is not found offers no fields, which leaves "enabled" as its only
    // name.
    const FieldList fields = ComponentType::Find(component) ? component.Fields() : FieldList();
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end()) {
        return std::nullopt;
    }
    Property property(component, KindOf(*field));
    // The address points into the component itself, so a write changes the component directly.
    property.m_field = field->value;
    property.m_fieldType = field->type;
    return property;
}

// The type has to match exactly. Whatever is not in the table counts as text and is read and
// written by its type's JSON functions.
Property::Kind Property::KindOf(const Field& field) {
    const std::pair<const std::type_info&, Kind> kinds[] = {{typeid(float), Kind::Float}, {typeid(Color), Kind::Color},
                                                            {typeid(Vec2), Kind::Vec2},   {typeid(Vec3), Kind::Vec3},
                                                            {typeid(Vec4), Kind::Vec4},   {typeid(int), Kind::Int},
                                                            {typeid(bool), Kind::Bool}};
    for (const auto& [type, kind] : kinds) {
        if (field.type->id == type) {
            return kind;
        }
    }
    return Kind::Text;
}

int Property::LaneCount() const {
    switch (m_kind) {
        case Kind::Text:
            return 0;
        case Kind::Vec2:
            return 2;
        case Kind::Position:
        case Kind::Rotation:
        case Kind::Scale:
        case Kind::Vec3:
            return 3;
        case Kind::Vec4:
        case Kind::Color:
            return 4;
        default:
            return 1;
    }
}

// Gives a mask of the lanes that a track drives. A named lane stands alone, two given numbers on a
// Vec3 drive lanes 0 and 1, and with neither all lanes are driven, except that a rotation turns
// about z only.
glm::bvec4 Property::LanesFor(const PropertyPath& path, std::optional<int> givenLanes) const {
    constexpr glm::ivec4 kLanes{0, 1, 2, 3};
    constexpr int kTurnLane = 2;
    // A named lane takes a single number, so "position.x" with [1, 2] is refused, as are four
    // numbers for a Vec3.
    if (givenLanes && (path.lane || *givenLanes > LaneCount())) {
        throw DataError(fmt::format("too many numbers for \"{}\"", path.name));
    }
    if (path.lane || (m_kind == Kind::Rotation && !givenLanes)) {
        return glm::equal(kLanes, glm::ivec4(path.lane.value_or(kTurnLane)));
    }
    // A text has no lanes, but counts as one here, so that its track still gets a channel.
    return glm::lessThan(kLanes, glm::ivec4(givenLanes.value_or(std::max(LaneCount(), 1))));
}

AnimatedValue Property::Get() const {
    switch (m_kind) {
        case Kind::Position:
            return AsObject().Offset();
        case Kind::Rotation:
            return AsObject().LocalEulerAngles();
        case Kind::Scale:
            return AsObject().LocalScale();
        case Kind::Active:
            return static_cast<float>(AsObject().IsActive());
        case Kind::Enabled:
            return static_cast<float>(AsComponent().IsEnabled());
        case Kind::Bool:
            return static_cast<float>(FieldAs<bool>());
        case Kind::Int:
            return static_cast<float>(FieldAs<int>());
        case Kind::Float:
            return FieldAs<float>();
        case Kind::Vec2:
            return FieldAs<Vec2>();
        case Kind::Vec3:
            return FieldAs<Vec3>();
        case Kind::Vec4:
            return FieldAs<Vec4>();
        case Kind::Color:
            return FieldAs<Color>();
        case Kind::Text:
            break;
    }
    throw DataError("the property is not a number, a vector or a colour");
}

void Property::Set(AnimatedValue value) const {
    switch (m_kind) {
        case Kind::Position:
            return AsObject().SetOffset(value.As<Vec3>());
        case Kind::Rotation:
            return AsObject().SetLocalEulerAngles(value.As<Vec3>());
        case Kind::Scale:
            return AsObject().SetLocalScale(value.As<Vec3>());
        case Kind::Active:
            return AsObject().SetActive(value.As<int>() != 0);
        case Kind::Enabled:
            return AsComponent().SetEnabled(value.As<int>() != 0);
        default:
            // A field is written in place, past any setter, so the component has to be told
            // afterwards.
            SetField(value);
            AsComponent().NotifyFieldsChanged();
    }
}

void Property::SetField(AnimatedValue value) const {
    const auto assign = [&]<class T>(T& field) { field = value.As<T>(); };
    switch (m_kind) {
        case Kind::Bool:
            FieldAs<bool>() = value.As<int>() != 0;
            return;
        case Kind::Int:
            return assign(FieldAs<int>());
        case Kind::Float:
            return assign(FieldAs<float>());
        case Kind::Vec2:
            return assign(FieldAs<Vec2>());
        case Kind::Vec3:
            return assign(FieldAs<Vec3>());
        case Kind::Vec4:
            return assign(FieldAs<Vec4>());
        case Kind::Color:
            return assign(FieldAs<Color>());
        default:
            throw DataError("the property is not a number, a vector or a colour");
    }
}

// The type writes its value as a JSON string, in quotes; parsing that gives the bare text, in the
// form that ReadText takes.
std::string Property::GetText() const {
    JsonWriter json(JsonStyle::Authored);
    m_fieldType->write(json, m_field);
    return FromJson<std::string>(json.TakeText());
}

void Property::SetText(std::string_view text) const {
    ReadText(text);
    AsComponent().NotifyFieldsChanged();
}

// Tries the text on the field itself, where the type's own reader throws if it does not accept it.
// An accepted text is replaced by the present one again, and the component is not notified, as its
// value ends as it began.
void Property::CheckText(std::string_view text) const {
    const std::string present = GetText();
    ReadText(text);
    ReadText(present);
}

// The bare text is made into a JSON string first, which escapes quotes and backslashes in it.
// Telling the component is left to the caller, because CheckText must not do so.
void Property::ReadText(std::string_view text) const {
    const JsonDocument key(ToJson(std::string(text)), JsonStyle::Authored,
                           "a key for " + AsComponent().Object().Name());
    m_fieldType->read(key.Root(), m_field);
}

}  // namespace Tandwick
