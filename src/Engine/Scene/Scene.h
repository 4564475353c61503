#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Tandwick {

/// A group of object trees that are loaded and unloaded together.
class Scene final : public EngineObject {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    std::span<const std::unique_ptr<SceneObject>> Roots() const { return m_roots; }

    /// Takes a loose tree as its last top object, and wakes it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> tree);

private:
    friend class SceneManager;
    friend class SceneObject;

    std::string m_name;
    SceneObject::ObjectList m_roots;
};

}  // namespace Tandwick
