/*
 * Picks the templates that an imported level is built from, by candy type or by size. A lookup
 * that matches nothing logs an error and returns a stand-by template, so one odd value in a level
 * does not stop it from being built.
 */
#include "Game/Levels/LevelImport/SceneObjectsRegistry.h"

#include "Engine/Data/EnumNames.h"

namespace Tandwick {

REGISTER_ASSET(SceneObjectsRegistry);

const Template<Candy>& SceneObjectsRegistry::GetCandyTemplate(CandyType type) const {
    const auto found = std::ranges::find(candyTemplates, type, [](const auto& candy) { return candy->type(); });
    if (found != candyTemplates.end()) {
        return *found;
    }
    Log::Error("Invalid candy type: '{}'!", EnumName(type));
    return candyTemplates.front();
}

const Template<>& SceneObjectsRegistry::GetSpikeTemplate(int size) const {
    const std::array spikes = {&spike1Template, &spike2Template, &spike3Template, &spike4Template};
    if (size >= 1 && size <= std::ssize(spikes)) {
        // Sizes count from 1 and the array from 0: size 3 gives spikes[2], which is
        // spike3Template.
        return *spikes[size - 1];
    }
    Log::Error("Invalid spike size: '{}'!", size);
    return spike1Template;
}

const Template<>& SceneObjectsRegistry::GetBouncerTemplate(int size) const {
    if (size == 2) {
        return bouncer2Template;
    }
    if (size != 1) {
        Log::Error("Invalid bouncer size: '{}'!", size);
    }
    return bouncer1Template;
}

void SceneObjectsRegistry::Validate() const {
    // GetCandyTemplate falls back on front(), which needs at least one element.
    if (candyTemplates.empty()) {
        throw DataError("candyTemplates needs a template for at least one type of candy");
    }
}

}  // namespace Tandwick
