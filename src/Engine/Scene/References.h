#pragma once

#include <span>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Data/Codec.h"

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
    /// `originals` holds the ids of the tree's objects and components in ascending order, `copies` their copies in
    /// the same order.
    CloneMap(std::span<const ObjectId> originals, std::span<EngineObject* const> copies)
        : m_originals(originals), m_copies(copies) {}

    /// A reference into the tree moves to the copy; any other stays as it is.
    template <class T>
    void Relink(Ref<T>& ref) const {
        if (EngineObject* copy = CopyOf(ref.Id())) {
            ref = Ref<T>::Cast(copy);
        }
    }

private:
    EngineObject* CopyOf(ObjectId original) const;

    std::span<const ObjectId> m_originals;
    std::span<EngineObject* const> m_copies;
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
