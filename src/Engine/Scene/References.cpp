#include "Engine/Scene/References.h"

#include "Engine/Scene/Component.h"

namespace Tandwick {
namespace {

/// The object of that name that lies least deep in the tree, if there is one.
SceneObject* FindShallowest(SceneObject& tree, std::string_view name) {
    for (std::vector<SceneObject*> level{&tree}; !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> next;
        for (SceneObject* object : level) {
            if (object->Name() == name && std::exchange(found, object)) {
                throw DataError(fmt::format("several objects under \"{}\" are named \"{}\"", tree.Name(), name));
            }
            for (const auto& child : object->OwnedChildren()) {
                next.push_back(child.get());
            }
        }
        if (found) {
            return found;
        }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

SceneObject& ReferenceScope::FindNearest(std::string_view name) const {
    for (SceneObject* tree = &m_owner; tree; tree = tree == &m_top ? nullptr : tree->Parent().Get()) {
        if (SceneObject* found = FindShallowest(*tree, name)) {
            return *found;
        }
    }
    throw DataError(fmt::format("no object is named \"{}\"", name));
}

SceneObject& ReferenceScope::FindObject(std::string_view path) const {
    SceneObject* object = path.starts_with('/') ? &m_top : &m_owner;
    bool isFirstStep = !path.starts_with('/');
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view step(part.begin(), part.end());
        if (step == "..") {
            if (object == &m_top) {
                throw DataError(fmt::format("\"{}\" leads out of the file", path));
            }
            object = object->Parent().Get();
        } else if (!step.empty() && step != ".") {
            object = &(isFirstStep ? *this : ReferenceScope(*object, *object)).FindNearest(step);
        }
        isFirstStep = false;
    }
    return *object;
}

EngineObject& ReferenceScope::Find(std::string_view name, Filter filter) const {
    const std::size_t colon = name.find(':');
    SceneObject& object = FindObject(name.substr(0, colon));
    if (colon != std::string_view::npos) {
        const Ref<Component> component = object.GetByTypeName(name.substr(colon + 1));
        if (component && filter(*component)) {
            return *component;
        }
    } else if (filter(object)) {
        return object;
    } else {
        for (const auto& component : object.OwnedComponents()) {
            if (filter(*component)) {
                return *component;
            }
        }
    }
    throw DataError(fmt::format("\"{}\" has no component of the type needed here", name));
}

EngineObject* ReferenceScope::Resolve(const JsonReader& json, Filter filter) {
    if (json.IsNull()) {
        return nullptr;
    }
    const ReferenceScope& scope = json.References();
    const std::string_view name = json.String();
    try {
        return &scope.Find(name, filter);
    } catch (const DataError& problem) {
        json.Fail(problem.what());
    }
}

EngineObject* CloneMap::CopyOf(ObjectId original) const {
    const auto copy = m_copies.find(EngineObject::Lookup(original));
    return copy == m_copies.end() ? nullptr : copy->second;
}

}  // namespace Tandwick
