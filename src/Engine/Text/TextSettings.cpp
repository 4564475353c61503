/*
 * Gives access to the one loaded set of text settings and looks up font scales and sprites in it.
 */
#include "Engine/Text/TextSettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Tandwick {
namespace {

// Shares ownership of the settings, so the reference from Get stays valid while this system lives.
struct LoadedTextSettings final : System {
    std::shared_ptr<const TextSettings> settings = Resources::Load<TextSettings>();
};

}  // namespace

REGISTER_ASSET(TextSettings);

const TextSettings& TextSettings::Get() {
    return *Runtime::Get<LoadedTextSettings>().settings;
}

// A family without an entry keeps its size.
float TextSettings::ScaleOf(const std::string& family) const {
    const auto found = fontScales.find(family);
    return found == fontScales.end() ? 1.0f : found->second;
}

std::shared_ptr<const Sprite> TextSettings::FindSprite(const std::string& nameOrNumber) const {
    // Places count from 0 and the first match wins: a sprite named "2" at place 0 hides the one at
    // place 2.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i].name == nameOrNumber || std::to_string(i) == nameOrNumber) {
            return sprites[i].sprite.Get();
        }
    }
    Log::Error("A text asks for the sprite \"{}\", which TextSettings does not list", nameOrNumber);
    return nullptr;
}

}  // namespace Tandwick
