#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Modules/Utility/Bits.h"

namespace Tandwick {

constexpr bool ContainsLayer(int mask, int layer) {
    return IsBitSet(mask, layer);
}

/// Moves an object and all under it, active or not, to a layer.
inline void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.OwnedChildren()) {
        SetLayerRecursively(*child, layer);
    }
}

}  // namespace Tandwick
