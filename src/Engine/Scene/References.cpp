/*
 * Turns names into objects and components and back, as seen from an owner within a top. Reading
 * runs from Resolve through Find, which splits off the component, and FindObject, which walks the
 * path, to FindNearest for each plain name. Writing goes through NameOf, which tries a short name
 * by resolving it with FindObject before it spells out the way from the top. CloneMap finds an
 * original's place by its id.
 */
#include "Engine/Scene/References.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentType.h"

namespace Tandwick {
namespace {

/// The object of that name that lies least deep in the tree, if there is one.
SceneObject* FindShallowest(SceneObject& tree, std::string_view name) {
    // Finishes a level before it answers, so two matches on one level throw, while one deeper than
    // the first match goes unnoticed.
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
    // Each round searches the whole tree under the next ancestor, the ancestor included, and the
    // top is the last. An ambiguous name throws at once instead of widening the search.
    for (SceneObject* tree = &m_owner; tree; tree = tree == &m_top ? nullptr : tree->Parent().Get()) {
        if (SceneObject* found = FindShallowest(*tree, name)) {
            return *found;
        }
    }
    throw DataError(fmt::format("no object is named \"{}\"", name));
}

SceneObject& ReferenceScope::FindObject(std::string_view path) const {
    SceneObject* object = path.starts_with('/') ? &m_top : &m_owner;
    // A path from the top has no step that may widen. An empty path, as before the colon in
    // ":Image", has no steps at all and leaves the owner.
    bool isFirstStep = !path.starts_with('/');
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view step(part.begin(), part.end());
        if (step == "..") {
            if (object == &m_top) {
                throw DataError(fmt::format("\"{}\" leads out of the file", path));
            }
            object = object->Parent().Get();
        } else if (!step.empty() && step != ".") {
            // Only the first step may widen to ancestors. Later ones get a scope whose top is the
            // object reached, so in "Card/Label" the label is sought from Card downwards.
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
        // A component that is asked for by type must pass the filter itself; the object's others
        // are not tried.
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

std::string ReferenceScope::NameOf(const EngineObject& target) const {
    const auto* component = dynamic_cast<const Component*>(&target);
    // The cast to a reference throws std::bad_cast for a target that is neither a component nor a
    // scene object, such as a Scene.
    const SceneObject& object = component ? component->Object() : dynamic_cast<const SceneObject&>(target);
    if (!object.IsUnder(m_top)) {
        throw DataError(fmt::format("\"{}\" lies outside the file", object.Path()));
    }
    // A name that is missing or ambiguous counts as not leading there.
    const auto leadsThere = [&](const std::string& name) {
        try {
            return &FindObject(name) == &object;
        } catch (const DataError&) {
            return false;
        }
    };
    // An ancestor is named by the way up to it, which reads the same in a template and in each copy of it.
    std::string name = object.Name();
    std::string wayUp = ".";
    for (const SceneObject* step = &m_owner; step; step = step == &m_top ? nullptr : step->Parent().Get()) {
        if (step == &object) {
            name = wayUp;
            break;
        }
        wayUp = wayUp == "." ? ".." : wayUp + "/..";
    }
    if (!leadsThere(name)) {
        name = "/";
        // Built from the end, each name going in after the first slash: "/", "/Label",
        // "/Card/Label". The top's own name is left out.
        for (const SceneObject* step = &object; step != &m_top; step = step->Parent().Get()) {
            name.insert(1, step->Name() + (name.size() > 1 ? "/" : ""));
        }
    }
    if (!component) {
        return name;
    }
    // The first component that the reader's filter passes may be another one of the same object.
    const std::string typeName = fmt::format("{}", ComponentType::Of(*component).Name());
    // Counts the components of exactly this type up to the target, so the second is written as
    // "Label:Image#2" and the first without a number.
    int number = 0;
    for (const auto& each : object.OwnedComponents()) {
        if (&ComponentType::Of(*each) == &ComponentType::Of(*component)) {
            ++number;
        }
        if (each.get() == component) {
            break;
        }
    }
    return number > 1 ? fmt::format("{}:{}#{}", name, typeName, number) : fmt::format("{}:{}", name, typeName);
}

void ReferenceScope::Write(JsonWriter& json, const EngineObject* target) {
    // Comes before the check for a scope, so an empty reference can be written without one.
    if (!target) {
        json.Null();
        return;
    }
    if (!json.References()) {
        throw std::logic_error("a reference to a scene object can only be written in a scene or template");
    }
    json.String(json.References()->NameOf(*target));
}

std::size_t CloneMap::PlaceOf(ObjectId original) const {
    // An empty reference sorts before every id, and needs no search.
    if (m_originals.empty() || original < m_originals.front()) {
        return kNowhere;
    }
    // The search needs the ids in ascending order. The place it finds also indexes the copies.
    const auto place = std::ranges::lower_bound(m_originals, original);
    return place != m_originals.end() && *place == original ? place - m_originals.begin() : kNowhere;
}

SceneObject* CloneMap::ObjectAt(std::size_t place) const {
    return static_cast<SceneObject*>(m_copies[place]);
}

}  // namespace Tandwick
