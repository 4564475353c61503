#pragma once

#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout/LayoutElement.h"

namespace Tandwick {

/// A text on a canvas, fitted to its rectangle. Unlike other graphics it lets fingers through unless told otherwise.
class Text final : public TextComponent<Graphic>, public ILayoutElement {
public:
    Text();

    void Draw(DrawList& list) override { DrawText(list, color); }
    LayoutRequest Measure(LayoutAxis axis) const override;

private:
    Rect Box() const override { return LocalRect(); }
    bool IsShown() const override;

    COMPONENT(Text, TextComponent, ())
};

}  // namespace Tandwick
