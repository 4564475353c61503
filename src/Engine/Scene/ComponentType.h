#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "Engine/Data/Codec.h"

namespace Tandwick {

class Component;

/// What data or an event hands to a method: nothing, or one value.
using CallArgument = std::variant<std::monostate, bool, double, std::string>;

/// A method that data may call. It takes nothing, or one flag, number, enum or text; a Task that it returns is Run.
struct Method {
    std::string_view name;
    /// Whether it can be called with this argument. One without a parameter ignores any.
    bool (*accepts)(const CallArgument& argument);
    void (*call)(Component& component, const CallArgument& argument);
};

using MethodList = std::vector<Method>;

template <class T>
std::optional<T> ConvertArgument(const CallArgument& argument) {
    if constexpr (std::same_as<T, bool>) {
        const bool* flag = std::get_if<bool>(&argument);
        return flag ? std::optional(*flag) : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        const double* number = std::get_if<double>(&argument);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else {
        const std::string* text = std::get_if<std::string>(&argument);
        if constexpr (std::is_enum_v<T>) {
            return text ? ParseEnum<T>(*text) : std::nullopt;
        } else {
            return text ? std::optional<T>(*text) : std::nullopt;
        }
    }
}

/// Adapts a member function to a Method.
template <auto Pointer, class Owner, class Result, class... Parameter>
struct MethodAdapter {
    static_assert(sizeof...(Parameter) <= 1, "A bindable method takes at most one parameter");

    static bool Accepts([[maybe_unused]] const CallArgument& argument) {
        return (ConvertArgument<std::decay_t<Parameter>>(argument).has_value() && ...);
    }

    static void Call(Component& component, [[maybe_unused]] const CallArgument& argument) {
        Owner& owner = dynamic_cast<Owner&>(component);
        if constexpr (requires { typename Result::promise_type; }) {
            owner.Run((owner.*Pointer)(ConvertArgument<std::decay_t<Parameter>>(argument).value()...));
        } else {
            static_cast<void>((owner.*Pointer)(ConvertArgument<std::decay_t<Parameter>>(argument).value()...));
        }
    }
};

template <auto Pointer, class Owner, class Result, class... Parameter>
MethodAdapter<Pointer, Owner, Result, Parameter...> AdapterFor(Result (Owner::*)(Parameter...));
template <auto Pointer, class Owner, class Result, class... Parameter>
MethodAdapter<Pointer, Owner, Result, Parameter...> AdapterFor(Result (Owner::*)(Parameter...) const);

template <auto Pointer>
void AddMethod(MethodList& methods, std::string_view name) {
    using Adapter = decltype(AdapterFor<Pointer>(Pointer));
    methods.push_back({name, &Adapter::Accepts, &Adapter::Call});
}

/// What is known of a registered component class.
class ComponentType {
public:
    template <class T>
    static bool Register(std::string_view name) {
        ComponentType type;
        type.m_name = name;
        type.m_create = []() -> Component* { return new T(); };
        type.m_listFields = [](Component& component, FieldList& list) {
            T::ListFields(static_cast<T&>(component), list);
        };
        T::ListMethods(type.m_methods);
        return Add(typeid(T), std::move(type));
    }

    /// Null when there is none.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const Component& component);
    /// Throws when its class was not registered.
    static const ComponentType& Of(const Component& component);
    static std::vector<std::string_view> AllNames();
    /// A small number for each class of component, registered or not, that stays the same for the whole process.
    static std::uint32_t ClassIndexOf(const std::type_info& id);

    std::string_view Name() const { return m_name; }
    std::unique_ptr<Component> Create() const;
    FieldList FieldsOf(Component& component) const;
    const Method* FindMethod(std::string_view name) const;

private:
    static bool Add(const std::type_info& id, ComponentType type);

    std::string_view m_name;
    Component* (*m_create)() = nullptr;
    void (*m_listFields)(Component&, FieldList&) = nullptr;
    MethodList m_methods;
};

}  // namespace Tandwick
