#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {

/// The fonts and pictures that texts are made of: data/configs/TextSettings.json.
struct TextSettings {
    struct Picture {
        std::string name;
        Asset<Sprite> sprite;

        RECORD(Picture, (name, sprite))
    };

    static const TextSettings& Get();

    float ScaleOf(const std::string& family) const;
    /// By its name or its place in the list. One that is not listed is logged and gives null.
    std::shared_ptr<const Sprite> FindSprite(const std::string& nameOrNumber) const;

    Color defaultColor;
    std::string defaultFont;
    std::vector<std::string> fallbackFonts;
    /// Makes a family look as large as the default font.
    std::map<std::string, float> fontScales;
    std::vector<Picture> sprites;

    RECORD(TextSettings, (defaultColor, defaultFont, fallbackFonts, fontScales, sprites))
};

}  // namespace Tandwick
