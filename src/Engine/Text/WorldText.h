#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Text/TextElement.h"

namespace Tandwick {

/// A text among sprites, outside any canvas. Its font size and its box are in the object's own units.
class WorldText final : public TextComponent<Renderer> {
public:
    WorldText();

    void Draw(DrawList& list) override { DrawText(list, color); }

    Color color;
    /// The box, centred on the object. A side of zero sets no limit.
    Vec2 size{0.0f};

private:
    Rect Box() const override { return Rect::FromCenter({0.0f, 0.0f}, size); }
    bool IsShown() const override { return IsActiveAndEnabled() && color.a > 0.0f; }

    COMPONENT(WorldText, TextComponent, (color, size))
};

}  // namespace Tandwick
