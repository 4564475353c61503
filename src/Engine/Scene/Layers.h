#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// The names in data/configs/Layers.json.
struct Layers {
    /// Cameras choose among these. At most 32.
    std::vector<std::string> objectLayers;
    /// Back to front.
    std::vector<std::string> sortingLayers;

    // Both throw a DataError for an unknown name.
    static int IndexOf(std::string_view objectLayer);
    static int SortingIndexOf(std::string_view sortingLayer);

    void Validate() const;

    RECORD(Layers, (objectLayers, sortingLayers))
};

/// A set of object layers; all of them unless told otherwise. In data: their names, or `{"except": [names]}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Contains(int layer) const { return bits >> (layer & 31) & 1; }
    bool Contains(std::string_view layer) const { return Contains(Layers::IndexOf(layer)); }
    void Set(std::string_view layer, bool included);

    void ReadJson(const JsonReader& json);
};

}  // namespace Tandwick
