#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/BlockPool.h"
#include "Engine/Scene/ComponentCast.h"

namespace Tandwick {

class Component;
class RectTransform;
class Scene;

/// A named node of a scene's tree, with a transform and components.
class SceneObject final : public EngineObject {
public:
    using ObjectList = std::vector<std::unique_ptr<SceneObject>, BlockAllocator<std::unique_ptr<SceneObject>>>;

    /// A new, active object: the last child of `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    /// A new object that survives scene changes.
    static SceneObject& CreatePersistent(std::string name);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    /// Its memory comes from the pool of such blocks.
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Give(block, size); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of its tree down to it, joined by slashes.
    std::string Path() const;

    /// Its own switch, and whether it and all its ancestors are on. Nothing in a template is active in that sense.
    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// 0 to 31. Cameras choose which layers they draw.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    /// Deactivates its tree at once, and frees it at the end of the frame.
    void Destroy();
    /// The same after so many seconds of scaled time.
    void Destroy(float delay);
    void DestroyChildren();

    // The tree.

    /// Null for an object of a template.
    Scene* GetScene() const;
    /// Moves it to the top of the scene that outlasts all others.
    void MakePersistent();

    Ref<SceneObject> Parent() const { return m_parent; }
    SceneObject& Root();
    /// Makes it the last child; with no parent, a top object of its scene. Its local transform stays as it is.
    void SetParent(Ref<SceneObject> parent);
    /// The same, leaving it where it is in the world.
    void SetParentKeepingWorld(Ref<SceneObject> parent);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    /// A list that is safe to walk while the tree changes. It leaves out the destroyed.
    std::vector<Ref<SceneObject>> Children() const;
    /// The children themselves, for walks that change nothing. The destroyed are among them, inactive, as they are
    /// for the counts and indices below.
    std::span<const std::unique_ptr<SceneObject>> OwnedChildren() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The object at a path of child names, such as "Card/Label"; itself for an empty path.
    Ref<SceneObject> Find(std::string_view path);
    /// The first object of that name in its tree.
    Ref<SceneObject> FindInChildren(std::string_view name);

    // Components. T may be any base class or interface. Destroyed components are never found.

    /// If the object is active, the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Ref<T> Get() const {
        return Found<T>(FindComponent(&ComponentCasts::Cast<T>));
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The nearest on itself or an ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !m_parent ? own : m_parent->GetInParents<T>();
    }

    /// The first in its tree, itself included. Children that are switched off are skipped unless asked for.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        return Found<T>(FindComponentInTree(&ComponentCasts::Cast<T>, includeInactive));
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Found<T>(Collect(&ComponentCasts::Cast<T>, Reach::Self));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        return Found<T>(Collect(&ComponentCasts::Cast<T>, includeInactive ? Reach::WholeTree : Reach::ActiveTree));
    }

    /// By registered name; "Type#2" is the second of its type.
    Ref<Component> GetByTypeName(std::string_view name) const;
    std::span<const std::unique_ptr<Component>> OwnedComponents() const { return m_components; }
    Component& Attach(std::unique_ptr<Component> component);
    /// The same for a component whose class index (ComponentType::ClassIndexOf) is known.
    Component& Attach(std::unique_ptr<Component> component, std::uint32_t classIndex);

    /// Its anchored rectangle: null if it has none, or added if it has none.
    RectTransform* FindRect() const { return m_rect; }
    RectTransform& RequireRect();

    // The transform, relative to the parent. The Vec2 forms leave z as it is.

    Vec3 LocalPosition() const { return m_offset + Vec3(AnchorPoint(), 0.0f); }
    Vec2 LocalPosition2D() const { return LocalPosition(); }
    void SetLocalPosition(Vec3 position) { SetOffset(position - Vec3(AnchorPoint(), 0.0f)); }
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_offset.z)); }

    /// The "position" of data files: measured from the rectangle's anchor, or the local position without a rectangle.
    Vec3 Offset() const { return m_offset; }
    void SetOffset(Vec3 offset);

    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    /// As they were set, without wrapping; in 0..360 after setting a quaternion.
    Vec3 LocalEulerAngles() const { return m_eulerAngles; }
    void SetLocalEulerAngles(Vec3 degrees);
    /// The turn about z.
    float LocalAngle() const { return m_eulerAngles.z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({m_eulerAngles.x, m_eulerAngles.y, degrees}); }

    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, m_scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // The transform in the world.

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales above it, which is exact unless a stretched ancestor has a turned child.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    Mat4 LocalToParent() const;
    const Mat4& LocalToWorld() const { return m_worldIsStale ? MakeWorld() : m_localToWorld; }
    /// An axis that is scaled to nothing maps to zero, so this and the inverse transforms below never give NaN.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1.0f); }
    Vec3 TransformPoint(Vec2 local) const { return TransformPoint(Vec3(local, 0.0f)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1.0f); }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld() * Vec4(local, 0.0f); }
    Vec3 InverseTransformVector(Vec3 world) const { return WorldToLocal() * Vec4(world, 0.0f); }

    /// Whether an object starts a space of its own, as the root of a level does.
    using SpaceRule = bool (*)(const SceneObject&);
    /// From its own space to that of the nearest ancestor that starts one, or of the topmost: the local matrices on
    /// the way multiplied from the top down. Kept as the world matrix is, and also until a component comes or goes on
    /// the way. The kept matrices do not say which rule made them, so a program keeps to one. The rule's answer for
    /// an object is kept too, until a component comes or goes on it: a rule may only look at the components.
    const Mat4& LocalToSpace(SpaceRule startsSpace) const {
        return m_spaceIsStale ? MakeSpace(startsSpace) : m_localToSpace;
    }

    // For loading and cloning, which build a tree outside any scene and then put it in one.

    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
    /// Puts a loose tree under `parent`, or at the top of the active scene, and wakes it.
    static SceneObject& Place(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent);
    void CopyPlacementFrom(const SceneObject& other);
    /// Room for so many components and children, for a tree that is built knowing their numbers.
    void MakeRoom(std::size_t componentCount, std::size_t childCount);

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;
    friend class SceneManager;

    enum class Reach { Self, ActiveTree, WholeTree };
    using ComponentList = std::vector<std::unique_ptr<Component>, BlockAllocator<std::unique_ptr<Component>>>;

    /// A component that a lookup found, and the same seen as the type it asked for.
    struct Match {
        EngineObject* component = nullptr;
        void* cast = nullptr;
    };

    template <class T>
    static Ref<T> Found(Match match) {
        return match.component ? Ref<T>::Known(static_cast<T*>(match.cast), *match.component) : Ref<T>();
    }

    template <class T>
    static std::vector<Ref<T>> Found(const std::vector<Match>& matches) {
        std::vector<Ref<T>> refs;
        refs.reserve(matches.size());
        for (const Match& match : matches) {
            refs.push_back(Found<T>(match));
        }
        return refs;
    }

    Match FindComponent(ComponentCasts::Caster cast) const;
    Match FindComponentInTree(ComponentCasts::Caster cast, bool includeInactive) const;
    std::vector<Match> Collect(ComponentCasts::Caster cast, Reach reach) const;
    void ForEachInTree(const auto& visit);

    ObjectList* Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* parent, Scene* scene);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void Finish();
    void RemoveComponent(Component& component);

    /// Where its rectangle puts its origin; nowhere else for most objects, which have none.
    Vec2 AnchorPoint() const { return m_rect ? RectAnchorPoint() : Vec2(0.0f); }
    Vec2 RectAnchorPoint() const;
    void InvalidateWorld();
    void InvalidateSpace();
    const Mat4& MakeWorld() const;
    const Mat4& MakeSpace(SpaceRule startsSpace) const;
    bool StartsSpace(SpaceRule startsSpace) const;

    std::string m_name;
    SceneObject* m_parent = nullptr;
    /// Set on top objects only.
    Scene* m_scene = nullptr;
    RectTransform* m_rect = nullptr;
    ComponentList m_components;
    ObjectList m_children;

    Vec3 m_offset{0.0f};
    Vec3 m_eulerAngles{0.0f};
    Quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_scale{1.0f};
    mutable Mat4 m_localToWorld{1.0f};
    mutable Mat4 m_worldToLocal{1.0f};
    mutable Mat4 m_localToSpace{1.0f};
    /// When one of these is set here it is set on all descendants (the last, on all whose space passes through here).
    mutable bool m_worldIsStale = true;
    mutable bool m_inverseIsStale = true;
    mutable bool m_spaceIsStale = true;
    /// The space rule's answer, and whether its components have changed since it was asked.
    mutable bool m_startsSpace = false;
    mutable bool m_startsSpaceIsStale = true;

    int m_layer = 0;
    bool m_active = true;
    bool m_activeInHierarchy = false;
};

}  // namespace Tandwick
