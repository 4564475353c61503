#include "Engine/Scene/Template.h"

#include "Engine/Scene/FieldPlaces.h"
#include "Engine/Scene/ObjectLoader.h"

namespace Tandwick {
namespace {

struct ComponentPair {
    Component* original;
    Component* twin;
    const ComponentType* type;
};

using ComponentPairs = std::vector<ComponentPair>;

std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original, CloneMap& clones, ComponentPairs& pairs) {
    auto copy = std::make_unique<SceneObject>(original.Name());
    copy->CopyPlacementFrom(original);
    copy->SetActive(original.IsActive());
    clones.Add(original, *copy);
    for (const auto& component : original.OwnedComponents()) {
        if (!component->IsDestroyed()) {
            const ComponentType& type = ComponentType::Of(*component);
            Component& twin = copy->Attach(type.Create());
            clones.Add(*component, twin);
            pairs.push_back({component.get(), &twin, &type});
        }
    }
    for (const auto& child : original.OwnedChildren()) {
        if (!child->IsDestroyed()) {
            copy->AdoptChild(CloneStructure(*child, clones, pairs));
        }
    }
    return copy;
}

}  // namespace

std::shared_ptr<ObjectTree> ObjectTree::LoadAsset(std::string_view name) {
    const std::filesystem::path file = Resources::Require(Resources::JsonPath(kAssetFolder, name));
    return std::make_shared<ObjectTree>(JsonDocument(file).Root(), file.stem().string());
}

ObjectTree::ObjectTree(const JsonReader& json, std::string name) : m_root(LoadObjects(json, std::move(name))) {}

std::unique_ptr<SceneObject> CloneTree(const SceneObject& original) {
    CloneMap clones;
    ComponentPairs pairs;
    std::unique_ptr<SceneObject> copy = CloneStructure(original, clones, pairs);
    for (const auto& [original, twin, type] : pairs) {
        const std::span<const FieldPlace> fields = FieldPlacesOf(*type, *original);
        for (const FieldPlace& field : fields) {
            field.type->copy(field.In(*original), field.In(*twin));
        }
        for (const FieldPlace& field : fields) {
            field.type->relink(field.In(*twin), clones);
        }
    }
    for (const ComponentPair& pair : pairs) {
        pair.twin->NotifyFieldsChanged();
    }
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent,
                         const std::function<void(SceneObject&)>& prepare) {
    std::unique_ptr<SceneObject> copy = CloneTree(original);
    if (prepare) {
        prepare(*copy);
    }
    return SceneObject::Place(std::move(copy), parent);
}

}  // namespace Tandwick
