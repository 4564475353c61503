/*
 * Turns layer names into their places in the loaded lists, and lists of names into bit masks.
 */
#include "Engine/Scene/Layers.h"

#include <fmt/format.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Data/DataCheck.h"

namespace Tandwick {
namespace {

struct LoadedLayers final : System {
    std::shared_ptr<const Layers> layers = Resources::Load<Layers>();
};

int IndexIn(const std::vector<std::string>& names, std::string_view name) {
    // A name listed twice gives the first place.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw DataError(fmt::format("The layer \"{}\" is not one of: {}", name, fmt::join(names, " ")));
    }
    return static_cast<int>(found - names.begin());
}

}  // namespace

REGISTER_ASSET(Layers);

int Layers::IndexOf(std::string_view objectLayer) {
    return IndexIn(Runtime::Get<LoadedLayers>().layers->objectLayers, objectLayer);
}

int Layers::SortingIndexOf(std::string_view sortingLayer) {
    return IndexIn(Runtime::Get<LoadedLayers>().layers->sortingLayers, sortingLayer);
}

void Layers::Validate() const {
    // Each object layer is one bit of a 32-bit mask, so a 33rd would have none.
    if (objectLayers.size() > 32) {
        throw DataError("there are at most 32 object layers");
    }
}

void LayerMask::Set(std::string_view layer, bool included) {
    const std::uint32_t bit = 1u << Layers::IndexOf(layer);
    bits = included ? bits | bit : bits & ~bit;
}

void LayerMask::ReadJson(const JsonReader& json) {
    const bool listsExceptions = json.IsObject();
    // With "Water" at place 2, ["Water"] starts from 0 and gives 4, while {"except": ["Water"]}
    // starts from all ones and gives 0xFFFFFFFB.
    bits = listsExceptions ? ~0u : 0u;
    for (const JsonReader& name : (listsExceptions ? json.At("except") : json).Items()) {
        Set(name.String(), !listsExceptions);
    }
}

}  // namespace Tandwick
