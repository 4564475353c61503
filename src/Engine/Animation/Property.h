#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatedValue.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// What data writes to name something to animate: "scale", "Icon.color.a", "Icon:Image.sprite", "Left, Right.rotation".
struct PropertyPath {
    /// References to objects or components; "." when the text names none.
    std::vector<std::string> targets;
    std::string name;
    /// 0 to 3, from a suffix x, y, z, w or r, g, b, a.
    std::optional<int> lane;

    static PropertyPath Parse(std::string_view text);
};

/// A number, flag, vector or colour as data gives it.
struct Amount {
    AnimatedValue value;
    /// How many lanes it gives; none for a single number, which suits any number of them.
    std::optional<int> laneCount;

    void ReadJson(const JsonReader& json);
};

/// Something that can be animated: an object's position, rotation, scale, size or active flag, or a listed field of
/// a component. "alpha" is also the opacity of a "color".
class Property {
public:
    /// Of an object or any of its components, or of just one component. Throws a DataError when there is none.
    static Property Find(EngineObject& target, std::string_view name);
    /// One for each target of the path.
    static std::vector<Property> Find(SceneObject& owner, const PropertyPath& path);

    bool IsAlive() const { return static_cast<bool>(m_target); }
    Ref<EngineObject> Target() const { return m_target; }
    bool IsFlag() const { return m_kind == Kind::Active || m_kind == Kind::Enabled || m_kind == Kind::Bool; }
    /// A flag is a number too: 0 or 1. It is 0 for a value that data gives as a text, such as a sprite or an enum.
    int LaneCount() const;
    /// The lanes that an amount with so many drives. A single number turns a rotation about z only.
    glm::bvec4 LanesFor(const PropertyPath& path, std::optional<int> givenLanes) const;

    AnimatedValue Get() const;
    void Set(AnimatedValue value) const;

    /// For a property without lanes.
    std::string GetText() const;
    void SetText(std::string_view text) const;
    /// Throws a DataError if SetText would, and has the data check follow the name.
    void CheckText(std::string_view text) const;

    bool operator==(const Property&) const = default;

private:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Bool, Int, Float, Vec2, Vec3, Vec4, Color, Text };

    Property(EngineObject& target, Kind kind) : m_target(target), m_kind(kind) {}
    static std::optional<Property> OfObject(SceneObject& object, std::string_view name);
    static std::optional<Property> OfComponent(Component& component, std::string_view name);
    static Kind KindOf(const Field& field);

    SceneObject& AsObject() const { return static_cast<SceneObject&>(*m_target); }
    Component& AsComponent() const { return static_cast<Component&>(*m_target); }
    void ReadText(std::string_view text) const;
    void SetField(AnimatedValue value) const;

    template <class T>
    T& FieldAs() const {
        return *static_cast<T*>(m_field);
    }

    Ref<EngineObject> m_target;
    Kind m_kind;
    /// Points into the target, so it is good for as long as that is.
    void* m_field = nullptr;
    const ValueType* m_fieldType = nullptr;
};

/// Where clips and effects look names up: as a reference in the owner's own data would be.
ReferenceScope AnimationScope(SceneObject& owner);

}  // namespace Tandwick
