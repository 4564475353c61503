/*
 * Builds a key by walking from the object up to its root, adding the scene's index last, then
 * reversing.
 */
#include "Modules/Utility/HierarchicalSorting.h"

#include "Engine/Scene/SceneManager.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick::HierarchicalSorting {

std::vector<int> KeyOf(Ref<EngineObject> objectOrComponent) {
    if (!objectOrComponent) {
        return {};
    }
    const Ref<Component> component = objectOrComponent.As<Component>();
    const SceneObject& object = component ? component->Object() : *objectOrComponent.As<SceneObject>();

    std::vector<int> key;
    for (const SceneObject* node = &object; node; node = node->Parent().Get()) {
        key.push_back(node->SiblingIndex());
    }
    key.push_back(FindIndex(SceneManager::Get().OpenScenes(),
                            [&](const auto& scene) { return scene.get() == object.GetScene(); }));
    // A node with sibling index 2, under a root with index 0 in the second open scene, was
    // gathered as {2, 0, 1} and becomes {1, 0, 2}.
    std::ranges::reverse(key);
    return key;
}

}  // namespace Tandwick::HierarchicalSorting
