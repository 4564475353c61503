/*
 * Sets the defaults of a canvas text, answers the layout system with measured sizes and decides
 * whether the text can be seen.
 */
#include "Engine/Text/Text.h"

#include "Engine/Text/TextSettings.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Tandwick {

REGISTER_COMPONENT(Text);

Text::Text() {
    color = TextSettings::Get().defaultColor;
    raycastTarget = false;
}

LayoutRequest Text::Measure(LayoutAxis axis) const {
    // The width asked for is that of the unwrapped text. The height is measured at the rectangle's
    // present width, so the width has to be settled first.
    return {.preferred = axis == kHorizontal ? PreferredSize().x : PreferredSize(LocalRect().Width()).y};
}

bool Text::IsShown() const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const Vec3 scale = Object().WorldScale();
    return IsActiveAndEnabled() && canvas && canvas->IsEnabled() && scale.x * scale.y != 0.0f &&
           color.a * CanvasGroup::StateOf(Object()).alpha > 0.0f;
}

}  // namespace Tandwick
