#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/Fields.h"

namespace Tandwick {

/// What is drawn behind letters: "InkOutline" is data/textMaterials/InkOutline.json. Lengths are in ems.
struct TextMaterial {
    static constexpr std::string_view kAssetFolder = "textMaterials";

    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0.0f};
    float shadowSoftness = 0.0f;

    void Validate() const;

    RECORD(TextMaterial, (outlineColor, outlineWidth, shadowColor, shadowOffset, shadowSoftness))
};

}  // namespace Tandwick
