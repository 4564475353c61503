#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"

namespace Tandwick {

class Texture;

/// A picture baked from data/art: "Ui/Button" is data/art/Ui/Button.svg. Fields hold one as Asset<Sprite>.
struct Sprite {
    static constexpr std::string_view kAssetFolder = "art";

    /// The margins that keep their size when the sprite is sliced, in art pixels.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    /// In art pixels, the SVG's own units. On a canvas an art pixel is one unit.
    Vec2 size{0};
    /// As a fraction of the size, from the bottom left.
    Vec2 pivot{0.5f};
    Border border;
    /// Art pixels to a world unit.
    float pixelsPerUnit = 100;

    /// For Resources::Load. Cheap: pixels are read only when they are drawn.
    static std::shared_ptr<Sprite> LoadAsset(std::string_view name);
    static bool Exists(std::string_view name);
    /// A sprite that shows the whole of a texture made at run time.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture);

    bool HasBorder() const;
    /// The rectangle it covers around its pivot, in world units.
    Rect Bounds() const;
};

}  // namespace Tandwick
