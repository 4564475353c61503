#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Scene/Component.h"

/// The order of the scene hierarchy: scene by scene, depth first, a parent before its children.
namespace Tandwick::HierarchicalSorting {

/// Where an object stands: the index of its scene (-1 outside the open scenes), then the sibling indices from the top
/// down. Keys compare in hierarchy order. What is missing or destroyed has the empty key, which comes first.
std::vector<int> KeyOf(Ref<EngineObject> objectOrComponent);

/// Sorts handles of objects, components or their interfaces. Those on one object keep their order.
template <class T>
void SortByHierarchyInPlace(std::vector<Ref<T>>& elements, bool reverse = false) {
    std::vector<std::pair<std::vector<int>, Ref<T>>> keyed;
    keyed.reserve(elements.size());
    for (const Ref<T>& element : elements) {
        keyed.emplace_back(KeyOf(element.template As<EngineObject>()), element);
    }
    std::ranges::stable_sort(
        keyed, [reverse](const auto& a, const auto& b) { return reverse ? b.first < a.first : a.first < b.first; });
    std::ranges::transform(keyed, elements.begin(), [](const auto& entry) { return entry.second; });
}

}  // namespace Tandwick::HierarchicalSorting
