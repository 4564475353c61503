#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A call of a listed method, written in data as "Method", "Object.Method" or "Object:Type.Method", with an optional
/// argument: "Panel.SetActive(true)", "Show(HELLO)". A method alone is looked for on the owner and then on its
/// ancestors. Every object has SetActive.
class BoundCall {
public:
    /// Throws a DataError when there is no such method, or it does not take the argument. Without an argument in the
    /// text, the call will pass on the event's own value, of which `sample` is one.
    BoundCall(std::string_view text, const ReferenceScope& scope, const CallArgument& sample = {});

    /// Does nothing once the target is destroyed.
    void Invoke(const CallArgument& eventValue = {}) const;
    void Relink(const CloneMap& clones) { clones.Relink(m_target); }

private:
    bool BindOn(SceneObject& object, std::string_view method);
    bool BindOn(Component& component, std::string_view method);

    Ref<EngineObject> m_target;
    /// Null for the object's SetActive.
    const Method* m_method = nullptr;
    CallArgument m_argument;
};

/// The calls of a BoundEvent, which clones share while their handlers stay behind.
class BoundCalls {
public:
    void Read(const JsonReader& json, const CallArgument& sample);
    void Invoke(const CallArgument& eventValue) const;
    void Relink(const CloneMap& clones);
    bool IsEmpty() const { return m_calls.empty(); }

private:
    std::vector<BoundCall> m_calls;
};

/// A signal that data can wire too: a listed field of this type holds one BoundCall or a list of them.
template <class... Args>
class BoundEvent : public Signal<Args...> {
public:
    /// Makes the calls from data, then those connected in code.
    void Emit(Args... args) const {
        m_calls.Invoke(ToArgument(args...));
        Signal<Args...>::Emit(args...);
    }

    bool IsBoundInData() const { return !m_calls.IsEmpty(); }

    void ReadJson(const JsonReader& json) { m_calls.Read(json, ToArgument(std::decay_t<Args>{}...)); }
    void Relink(const CloneMap& clones) { m_calls.Relink(clones); }

private:
    static CallArgument ToArgument() { return {}; }

    template <class T, class... Rest>
    static CallArgument ToArgument([[maybe_unused]] const T& value, const Rest&...) {
        if constexpr (std::same_as<T, bool>) {
            return value;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else {
            return {};
        }
    }

    BoundCalls m_calls;
};

}  // namespace Tandwick
