#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/EngineObject.h"

namespace Tandwick {

/// Thrown on using a Ref that is empty or whose object has been freed.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;

    [[noreturn]] static void Throw(const std::type_info& refType, bool wasEmpty);
};

/// A weak handle to a scene object, a component, or an interface that a component implements.
/// It tests false from the request to destroy its object, and can still be read until the end of that frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::derived_from<U, EngineObject> && std::convertible_to<U*, T*> Ref(U* object)
        : m_pointer(object), m_id(object ? object->Id() : ObjectId{}) {}

    template <class U>
    requires std::derived_from<U, EngineObject> && std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_pointer(EngineObject::Lookup(other.m_id) ? other.m_pointer : nullptr), m_id(other.m_id) {}

    /// Empty unless `object` is a T.
    static Ref Cast(EngineObject* object) {
        Ref ref;
        ref.m_pointer = dynamic_cast<T*>(object);
        ref.m_id = ref.m_pointer ? object->Id() : ObjectId{};
        return ref;
    }

    /// A handle to `object`, which `pointer` is known to be seen as a T.
    static Ref Known(T* pointer, const EngineObject& object) {
        Ref ref;
        ref.m_pointer = pointer;
        ref.m_id = object.Id();
        return ref;
    }

    /// The same object seen as a U, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(EngineObject::Lookup(m_id));
    }

    explicit operator bool() const {
        const EngineObject* object = EngineObject::Lookup(m_id);
        return object && !object->IsDestroyed();
    }

    T* operator->() const {
        if (!EngineObject::Lookup(m_id)) [[unlikely]] {
            DeadReferenceError::Throw(typeid(Ref), IsEmpty());
        }
        return m_pointer;
    }

    T& operator*() const { return *operator->(); }
    /// The object, or null when the handle tests false. Not to be kept beyond the call.
    T* Get() const { return *this ? m_pointer : nullptr; }
    /// True when it never pointed to anything, as opposed to pointing to something dead.
    bool IsEmpty() const { return m_id.generation == 0; }
    ObjectId Id() const { return m_id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }

    /// For keys of maps and sets. The order means nothing, so the simulation must not depend on it.
    friend bool operator<(const Ref& a, const Ref& b) { return a.m_id < b.m_id; }

private:
    template <class>
    friend class Ref;

    T* m_pointer = nullptr;
    ObjectId m_id;
};

template <std::derived_from<EngineObject> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<EngineObject> T>
Ref(T*) -> Ref<T>;

}  // namespace Tandwick
