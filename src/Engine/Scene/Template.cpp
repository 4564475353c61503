#include "Engine/Scene/Template.h"

#include "Engine/Scene/ObjectLoader.h"

namespace Tandwick {
namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original, CloneMap& clones, ComponentPairs& pairs) {
    auto copy = std::make_unique<SceneObject>(original.Name());
    copy->CopyPlacementFrom(original);
    copy->SetActive(original.IsActive());
    clones.Add(original, *copy);
    for (const auto& component : original.OwnedComponents()) {
        if (!component->IsDestroyed()) {
            Component& twin = copy->Attach(ComponentType::Of(*component).Create());
            clones.Add(*component, twin);
            pairs.emplace_back(component.get(), &twin);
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
    for (const auto& [from, to] : pairs) {
        const FieldList source = from->Fields();
        const FieldList target = to->Fields();
        for (std::size_t i = 0; i < source.size(); ++i) {
            target[i].type->copy(source[i].value, target[i].value);
        }
        RelinkFields(target, clones);
    }
    for (const auto& pair : pairs) {
        pair.second->NotifyFieldsChanged();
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
