#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/BlockPool.h"
#include "Engine/Scene/ComponentCast.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/References.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Scope.h"

namespace Tandwick {

/// A piece of behaviour or appearance on a scene object. An exception that leaves one of its callbacks is logged,
/// and the frame goes on.
class Component : public EngineObject {
public:
    /// Its memory comes from the pool of such blocks.
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Give(block, size); }

    /// Not available in the constructor.
    SceneObject& Object() const { return *m_object; }
    /// The object's anchored rectangle, added if it has none.
    RectTransform& UiRect() const { return m_object->RequireRect(); }

    /// Its own switch. It runs only while its object is active too.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_enabled && !IsDestroyed() && m_object->IsActiveInHierarchy(); }
    /// Whether OnCreate has begun. It never does in a template.
    bool IsCreated() const { return m_created; }
    /// Numbers its class for ComponentCast, once it is on an object.
    std::uint32_t ClassIndex() const { return m_classIndex; }
    static constexpr std::uint32_t kUnattached = std::numeric_limits<std::uint32_t>::max();

    /// Stops it at once and takes it off its object at the end of the frame. See also Object().Destroy().
    void DestroyComponent();

    /// Keeps a task, or a lambda that makes one, running until the object is deactivated or destroyed.
    template <class T>
    TaskHandle Run(T task) {
        TaskHandle handle = m_whileActive.Run(std::move(task));
        EndScopesThatAreOver();
        return handle;
    }

    /// The same for a task that goes on while the object is inactive.
    template <class T>
    TaskHandle RunUntilDestroyed(T task) {
        TaskHandle handle = m_lifetime.Run(std::move(task));
        EndScopesThatAreOver();
        return handle;
    }

    /// Cancels all that was started with Run.
    void StopTasks() { m_whileActive.End(); }

    /// Keeps a subscription until the component is destroyed.
    void Keep(Subscription subscription);
    /// Holds what should end when it is disabled, such as subscriptions made in OnEnable.
    Scope& WhileEnabled() { return m_whileEnabled; }
    /// Holds what should end when it is destroyed.
    Scope& Lifetime() { return m_lifetime; }

    /// The fields that it lists, its bases' first.
    FieldList Fields();
    /// For whoever writes to those fields from outside, as a clip does.
    void NotifyFieldsChanged() { OnFieldsChanged(); }

    /// Throws if its data cannot work. The data check calls it on every component of every sleeping template.
    virtual void Validate() const {}

    template <class Self = Component>
    static void ListFields(std::type_identity_t<Self>& self, FieldList& list) {
        AddField(list, "enabled", self.m_enabled);
    }

    template <class Self = Component>
    static void ListMethods(MethodList& list) {
        AddMethod<&Self::SetEnabled>(list, "SetEnabled");
    }

protected:
    /// Once, when its object is first active, even if the component is not enabled. Its fields are set. In a tree
    /// that wakes together, parents and earlier siblings come first, and all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the frame, if it was ever created.
    virtual void OnDestroy() {}
    /// Its object became active or inactive, whether or not the component is enabled. Not called on creation.
    virtual void OnActiveChanged(bool /*active*/) {}
    /// Its object, or an ancestor of it, has a new parent.
    virtual void OnParentChanged() {}
    /// Its object gained, lost or reordered children.
    virtual void OnChildrenChanged() {}
    /// Its fields were loaded, cloned or animated. It may not have been created yet, or be part of a template.
    virtual void OnFieldsChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Lower goes first in starts and updates; equals go in the order they were enabled. Must not change.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class SceneManager;
    friend class SceneObject;

    // A component that leaves one of these as it is drops out of that list after one call.
    virtual void OnUpdate() { m_hasUpdate = false; }
    virtual void OnLateUpdate() { m_hasLateUpdate = false; }
    /// After the late updates, makes what a renderer draws from the state of the frame. It is called in each frame
    /// that is drawn, so in a runtime that does not draw every frame, only before a picture is drawn.
    virtual void OnPrepareDraw() { m_hasPrepareDraw = false; }

    template <class... Args>
    void Call(void (Component::*callback)(Args...), Args... args) {
        try {
            (this->*callback)(args...);
        } catch (const std::exception& exception) {
            Report(exception);
        }
    }

    void Report(const std::exception& exception) const;
    /// These bring the callbacks in line with the flags, and may be called at any time.
    void SyncCreated();
    void SyncRunning();
    void EndScopesThatAreOver();
    void Finish();

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    /// What the callbacks were last told.
    bool m_running = false;
    bool m_active = false;
    bool m_hasUpdate = true;
    bool m_hasLateUpdate = true;
    bool m_hasPrepareDraw = true;
    /// Tells its current entries in the update lists from those of an earlier enabling.
    std::uint32_t m_enableCount = 0;
    /// Its class's ComponentType::ClassIndexOf, set when it is attached.
    std::uint32_t m_classIndex = kUnattached;

    Scope m_whileEnabled;
    Scope m_whileActive;
    Scope m_lifetime;
};

/// The component as a T, a base or an interface of it, or null. Costs an index into a table rather than a walk of its
/// class hierarchy.
template <class T>
T* ComponentCast(Component& component) {
    if (component.ClassIndex() == Component::kUnattached) [[unlikely]] {
        return dynamic_cast<T*>(&component);
    }
    return ComponentCasts::As<T>(component, component.ClassIndex());
}

}  // namespace Tandwick

/// Lists, last in a component, the fields that data sets and cloning copies, and the methods that data may call:
/// `COMPONENT(Toast, Component, (m_label, m_seconds), (Show, Hide))`. The methods are optional.
#define COMPONENT(Type, Base, fields, ...)                                              \
public:                                                                                 \
    TANDWICK_LIST_FIELDS(Type, Base::ListFields(self, list);, fields)                   \
    template <class Self = Type>                                                        \
    static void ListMethods(::Tandwick::MethodList& list) {                             \
        Base::ListMethods(list);                                                        \
        __VA_OPT__(TANDWICK_FOR_EACH(TANDWICK_ADD_METHOD, TANDWICK_UNWRAP __VA_ARGS__)) \
    }

#define TANDWICK_ADD_METHOD(method) ::Tandwick::AddMethod<&Self::method>(list, #method);

/// Makes a component known to data and to cloning; goes in its source file.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool k##Type##IsRegistered = ::Tandwick::ComponentType::Register<Type>(#Type)
