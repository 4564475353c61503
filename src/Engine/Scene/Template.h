#pragma once

#include <functional>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class TreeShape;

/// The objects of a scene, template or level file. They sleep: they can be read and cloned, but never run.
class ObjectTree {
public:
    static constexpr std::string_view kAssetFolder = "templates";
    static std::shared_ptr<ObjectTree> LoadAsset(std::string_view name);

    /// Throws a DataError on anything that it does not understand. `name` is the root's unless the data gives one.
    ObjectTree(const JsonReader& json, std::string name);
    ~ObjectTree();

    SceneObject& Root() const { return *m_root; }
    /// A sleeping copy of the whole tree, as CloneTree makes it. The tree never changes, so what a copy takes from it
    /// is learnt once, by the first copy.
    std::unique_ptr<SceneObject> Clone() const;

private:
    std::unique_ptr<SceneObject> m_root;
    mutable std::unique_ptr<const TreeShape> m_shape;
};

/// A sleeping copy of a tree, outside any scene. References inside the tree point into the copy.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original);

/// The object itself or its component of type T. Throws a DataError when there is none.
template <class T>
T& PartOf(SceneObject& object) {
    if constexpr (std::same_as<T, SceneObject>) {
        return object;
    } else {
        const Ref<T> part = object.Get<T>();
        if (!part) {
            throw DataError(fmt::format("{} has no {}", object.Name(), TypeName<T>()));
        }
        return *part;
    }
}

/// Copies an object with all under it, be it of a scene or a template, and wakes the copy under `parent`, or at the
/// top of the active scene. `prepare` sees the copy before it wakes.
SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent = {},
                         const std::function<void(SceneObject&)>& prepare = {});
/// The same for the whole of a loaded tree.
SceneObject& Instantiate(const ObjectTree& tree, Ref<SceneObject> parent = {},
                         const std::function<void(SceneObject&)>& prepare = {});

/// Copies a component's object, and gives the copy of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Ref<SceneObject> parent = {}) {
    Ref<T> copy;
    Instantiate(original.Object(), parent, [&](SceneObject& object) { copy = PartOf<T>(object); });
    return *copy;
}

/// A field that names a file in data/templates, whose top object has a T.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : m_tree(std::move(name)) {}
    explicit Template(std::shared_ptr<ObjectTree> tree) : m_tree(std::move(tree)) {}

    explicit operator bool() const { return static_cast<bool>(m_tree); }
    const std::string& Name() const { return m_tree.Name(); }

    /// The sleeping original.
    const T& operator*() const { return PartOf<T>(m_tree->Root()); }
    const T* operator->() const { return &**this; }

    /// Wakes a copy under `parent`, or at the top of the active scene. `prepare` sees the copy before it wakes.
    /// The copy may have destroyed itself on waking, but it can be read until the end of the frame.
    T& Instantiate(Ref<SceneObject> parent = {}, const std::function<void(T&)>& prepare = {}) const {
        T* copy = nullptr;
        Tandwick::Instantiate(*m_tree, parent, [&](SceneObject& object) {
            copy = &PartOf<T>(object);
            if (prepare) {
                prepare(*copy);
            }
        });
        return *copy;
    }

    void Unload() { m_tree.Unload(); }
    bool operator==(const Template&) const = default;

    void ReadJson(const JsonReader& json) {
        m_tree = Asset<ObjectTree>(json.As<std::string>());
        DataCheck::Expect(json, [](std::string_view name) { PartOf<T>(Resources::Load<ObjectTree>(name)->Root()); });
    }

    void WriteJson(JsonWriter& json) const { json.String(Name()); }

private:
    Asset<ObjectTree> m_tree;
};

}  // namespace Tandwick
