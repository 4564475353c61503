#pragma once

#include "Engine/Scene/Template.h"
#include "Modules/ServiceLocator/Services.h"

/// Ways to register the services that are configs, or components on objects that outlast every scene.
namespace Tandwick::Services {

/// Registers the config that is named after its type.
template <Record T>
T& LoadConfig() {
    Set<T>(Resources::Load<T>());
    return Get<T>();
}

/// Adds an `Implementation` to an object and registers it as a `T`.
template <class T, class Implementation = T>
Implementation& AddTo(SceneObject& object) {
    Implementation& component = object.Add<Implementation>();
    Set<T>(Ref<T>(component));
    return component;
}

/// The same on a new persistent object, which is named after the implementation.
template <class T, class Implementation = T>
Implementation& AddPersistent() {
    return AddTo<T, Implementation>(SceneObject::CreatePersistent(TypeName<Implementation>()));
}

/// Makes a persistent copy of a template, and registers its components of the given types, if any.
template <class... T>
SceneObject& InstantiatePersistent(std::string templateName) {
    SceneObject& object = Template<>(std::move(templateName)).Instantiate();
    object.MakePersistent();
    (Set<T>(Ref<T>::Cast(&dynamic_cast<EngineObject&>(PartOf<T>(object)))), ...);
    return object;
}

}  // namespace Tandwick::Services
