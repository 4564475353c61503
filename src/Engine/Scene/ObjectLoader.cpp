/*
 * Turns JSON into a tree of objects, cloning templates where the data names them. Building the
 * tree queues each component with its unread fields. Once the whole tree stands, the queue is read
 * with references resolved against it, and then the components are notified. Name, layer,
 * placement and the like are set at once, as they refer to no other object.
 */
#include "Engine/Scene/ObjectLoader.h"

#include "Engine/Scene/Layers.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {
namespace {

/// Loads in two passes, because a field may refer to any object of the file: first the tree, then the fields.
class ObjectLoader {
public:
    std::unique_ptr<SceneObject> Load(const JsonReader& json, std::string defaultName) {
        std::unique_ptr<SceneObject> top = Build(json, std::move(defaultName));
        for (const auto& [component, fields] : m_unread) {
            // Paths are resolved from the component's own object and the top of the whole loaded
            // tree, not the top of a nested template.
            const ReferenceScope scope(component->Object(), *top);
            ReadFields(fields.Within(scope), component->Fields(), ComponentType::Of(*component).Name());
        }
        // A loop of its own, so that a component that reacts to its new fields finds those of the
        // others already read.
        for (const auto& unread : m_unread) {
            unread.first->NotifyFieldsChanged();
        }
        return top;
    }

private:
    std::unique_ptr<SceneObject> Build(const JsonReader& json, std::string defaultName) {
        const auto base = json.Find("template");
        auto object = base ? LoadTemplate(*base)->Clone() : std::make_unique<SceneObject>("Object");
        // Children come with an empty default, which keeps the name of the template or "Object". A
        // "name" member still wins, as it is applied afterwards.
        if (!defaultName.empty()) {
            object->SetName(std::move(defaultName));
        }
        Apply(json, *object);
        return object;
    }

    static std::shared_ptr<ObjectTree> LoadTemplate(const JsonReader& name) {
        try {
            return Resources::Load<ObjectTree>(name.String());
        } catch (const DataError& problem) {
            // Reports the problem at the place that names the template.
            name.Fail(problem.what());
        }
    }

    void Apply(const JsonReader& json, SceneObject& object) {
        // Overrides go first, so that they find the template's objects and not the ones added here.
        if (const auto overrides = json.Find("overrides")) {
            ApplyOverrides(*overrides, object);
        }
        for (const auto& [key, value] : json.Members()) {
            if (key == "children") {
                AddChildren(value, object);
            } else if (!key.empty() && key.front() >= 'A' && key.front() <= 'Z') {
                AddComponent(key, value, object);
            } else if (key != "template" && key != "overrides" && key != "rect" && key != "index") {
                SetProperty(key, value, object);
            }
        }
        // Taken after the loop, so it acts on the result of the other members wherever it stands
        // in the file.
        if (const auto rect = json.Find("rect")) {
            object.RequireRect().ReadShorthand(*rect);
        }
    }

    void ApplyOverrides(const JsonReader& overrides, SceneObject& object) {
        for (const auto& [path, changes] : overrides.Members()) {
            SceneObject* target = nullptr;
            try {
                // The object is both start and top here, so a path is relative to the object that
                // holds the overrides, also when overrides are nested.
                target = &ReferenceScope(object, object).FindObject(path);
            } catch (const DataError& problem) {
                changes.Fail(problem.what());
            }
            if (const auto base = changes.Find("template")) {
                base->Fail("an override cannot change the template");
            }
            Apply(changes, *target);
            SetSiblingIndex(changes, *target);
        }
    }

    void AddChildren(const JsonReader& children, SceneObject& parent) {
        for (const JsonReader& child : children.Items()) {
            // The child is adopted first, because an index means something only among siblings.
            SetSiblingIndex(child, parent.AdoptChild(Build(child, {})));
        }
    }

    static void SetSiblingIndex(const JsonReader& json, SceneObject& object) {
        if (const auto index = json.Find("index")) {
            object.SetSiblingIndex(index->As<int>());
        }
    }

    void AddComponent(std::string_view key, const JsonReader& fields, SceneObject& object) {
        // "Door#2" looks up the type "Door". Without a '#', find gives npos and substr takes the
        // whole key.
        const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
        if (!type) {
            fields.Fail("no such component");
        }
        // The whole key, number included, looks for a component that the object already has, such
        // as one from its template. Only when there is none is a new one attached.
        const Ref<Component> inherited = object.GetByTypeName(key);
        m_unread.emplace_back(inherited ? &*inherited : &object.Attach(type->Create()), fields);
    }

    static void SetProperty(std::string_view key, const JsonReader& value, SceneObject& object) {
        // Reads over the current vector, so a part that the read leaves alone keeps its value.
        const auto changed = [&](Vec3 current) {
            value.Read(current);
            return current;
        };
        if (key == "name") {
            object.SetName(value.As<std::string>());
        } else if (key == "active") {
            object.SetActive(value.Bool());
        } else if (key == "layer") {
            object.SetLayer(Layers::IndexOf(value.String()));
        } else if (key == "position") {
            object.SetOffset(changed(object.Offset()));
        } else if (key == "rotation") {
            // A bare number turns about z: 90 becomes (0, 0, 90).
            object.SetLocalEulerAngles(value.IsNumber() ? Vec3(0, 0, value.As<float>()) : value.As<Vec3>());
        } else if (key == "scale") {
            object.SetLocalScale(changed(object.LocalScale()));
        } else {
            value.Fail(
                "no such property; an object has: name template active layer position rotation scale rect "
                "index overrides children, and components, whose names start with a capital");
        }
    }

    // In the order met, which is the order of reading. The components belong to the tree that is
    // being built, which outlives the queue's use in Load.
    std::vector<std::pair<Component*, JsonReader>> m_unread;
};

}  // namespace

std::unique_ptr<SceneObject> LoadObjects(const JsonReader& json, std::string defaultName) {
    return ObjectLoader().Load(json, std::move(defaultName));
}

}  // namespace Tandwick
