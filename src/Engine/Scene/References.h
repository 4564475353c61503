#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Data/Codec.h"
#include "Engine/Scene/ComponentCast.h"

namespace Tandwick {

class SceneObject;

/// Finds what a name in a scene or template file means, as seen from one object of that file.
///
/// "Label" is the nearest object of that name: the owner or one under it, else one under its parent, and so on up to
/// the top of the file. "Card/Label" goes on from "Card"; "." is the owner, ".." its parent and "/" the top.
/// ":Type" after any of these picks a component, and ":Type#2" the second of its type.
class ReferenceScope {
public:
    using Filter = bool (*)(EngineObject& candidate);

    ReferenceScope(SceneObject& owner, SceneObject& top) : m_owner(owner), m_top(top) {}

    SceneObject& Owner() const { return m_owner; }
    SceneObject& Top() const { return m_top; }

    /// These throw a DataError when there is no such thing, or more than one object.
    SceneObject& FindObject(std::string_view path) const;
    /// The named object if it passes the filter, or else its first component that does.
    EngineObject& Find(std::string_view name, Filter filter) const;

    /// Resolves the text at `json`, in its own scope and with its location in any error. Null names nothing.
    static EngineObject* Resolve(const JsonReader& json, Filter filter);
    /// The shortest name that leads from the owner to `target`, which must lie in the file.
    std::string NameOf(const EngineObject& target) const;
    /// Writes the name of `target` in the writer's scope. Null writes null.
    static void Write(JsonWriter& json, const EngineObject* target);

private:
    SceneObject& FindNearest(std::string_view name) const;

    SceneObject& m_owner;
    SceneObject& m_top;
};

/// The copy of each object and component in a tree that is being cloned.
class CloneMap {
public:
    /// Stands for the class of a scene object among the class indices of components.
    static constexpr std::uint32_t kObject = std::numeric_limits<std::uint32_t>::max();

    /// `originals` holds the ids of the tree's objects and components in ascending order, `copies` their copies in
    /// the same order, and `classIndices` the class index (ComponentType::ClassIndexOf) of each copy that is a
    /// component, or kObject for a scene object.
    CloneMap(std::span<const ObjectId> originals, std::span<EngineObject* const> copies,
             std::span<const std::uint32_t> classIndices)
        : m_originals(originals), m_copies(copies), m_classIndices(classIndices) {}

    /// A reference into the tree moves to the copy; any other stays as it is.
    template <class T>
    void Relink(Ref<T>& ref) const {
        const std::size_t place = PlaceOf(ref.Id());
        if (place == kNowhere) {
            return;
        }
        // A copy is of its original's class, which the reference saw as a T: the class tells where its T lies.
        EngineObject& copy = *m_copies[place];
        if constexpr (std::same_as<T, SceneObject>) {
            ref = Ref<T>::Known(ObjectAt(place), copy);
        } else if (m_classIndices[place] == kObject) {
            ref = Ref<T>::Cast(&copy);
        } else {
            T* cast = ComponentCasts::As<T>(copy, m_classIndices[place]);
            ref = cast ? Ref<T>::Known(cast, copy) : Ref<T>();
        }
    }

private:
    static constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

    /// The place of the original among the ids, or kNowhere when it is not in the tree.
    std::size_t PlaceOf(ObjectId original) const;
    /// The copy at a place that holds a scene object.
    SceneObject* ObjectAt(std::size_t place) const;

    std::span<const ObjectId> m_originals;
    std::span<EngineObject* const> m_copies;
    std::span<const std::uint32_t> m_classIndices;
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const JsonReader& json, Ref<T>& ref) {
        const auto isOfType = [](EngineObject& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = Ref<T>::Cast(ReferenceScope::Resolve(json, isOfType));
    }

    static void Write(JsonWriter& json, const Ref<T>& ref) {
        ReferenceScope::Write(json, ref ? EngineObject::Lookup(ref.Id()) : nullptr);
    }
    static bool IsUnset(const Ref<T>& ref) { return !ref; }
    static void Relink(Ref<T>& ref, const CloneMap& clones) { clones.Relink(ref); }
};

}  // namespace Tandwick
