#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Ref.h"

/// The long-lived services of the game. Each is found under the type it was registered as, and under no other.
/// Registering a type again replaces its service.
namespace Tandwick::Services {

namespace Detail {

void Register(const std::type_info& key, void* service, std::shared_ptr<const void> owner, ObjectId engineObject = {});
void* Find(const std::type_info& key);
[[noreturn]] void ThrowMissing(const std::type_info& key);

}  // namespace Detail

/// Registers an object that the registry keeps alive. Owned services are destroyed last first when the game ends.
template <class T>
void Set(std::type_identity_t<std::shared_ptr<T>> service) {
    Detail::Register(typeid(T), service.get(), service);
}

/// Registers a component. It counts as absent once it is destroyed.
template <class T>
void Set(std::type_identity_t<Ref<T>> component) {
    Detail::Register(typeid(T), component.Get(), nullptr, component.Id());
}

/// Registers an object that outlives its use as a service.
template <class T>
void SetUnowned(std::type_identity_t<T>& service) {
    Detail::Register(typeid(T), &service, nullptr);
}

/// Makes an `Implementation` and registers it as a `T`.
template <class T, class Implementation = T, class... Args>
Implementation& Emplace(Args&&... args) {
    const auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Set<T>(std::shared_ptr<T>(service));
    return *service;
}

template <class T>
void Remove() {
    Detail::Register(typeid(T), nullptr, nullptr);
}

/// Null when the service is absent.
template <class T>
T* TryGet() {
    return static_cast<T*>(Detail::Find(typeid(T)));
}

template <class T>
bool Has() {
    return TryGet<T>() != nullptr;
}

/// Throws std::logic_error when the service is absent.
template <class T>
T& Get() {
    if (T* service = TryGet<T>()) {
        return *service;
    }
    Detail::ThrowMissing(typeid(T));
}

}  // namespace Tandwick::Services
