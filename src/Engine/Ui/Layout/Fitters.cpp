/*
 * Sizes an object on its own account, either to what its components ask for or to a fixed ratio.
 */
#include "Engine/Ui/Layout/Fitters.h"

#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(AspectFitter);

std::optional<float> ContentSizeFitter::FittedSize(LayoutAxis axis) const {
    const bool fits = IsEnabled() && (axis == kHorizontal ? width : height);
    return fits ? Layout::Measure(Object(), axis).preferred : std::nullopt;
}

void ContentSizeFitter::Arrange(LayoutAxis axis) {
    // The horizontal pass is over before the vertical one, so the height is measured at the fitted
    // width.
    if (const std::optional<float> size = FittedSize(axis)) {
        axis == kHorizontal ? UiRect().SetWidth(*size) : UiRect().SetHeight(*size);
    }
}

void AspectFitter::Arrange(LayoutAxis) {
    RectTransform& rect = UiRect();
    if (ratio <= 0) {
        return;
    }
    // Runs in both passes whatever the axis, so the second one picks up a size that changed after
    // the first.
    if (mode == AspectMode::WidthControlsHeight) {
        rect.SetHeight(rect.Size().x / ratio);
    } else if (mode == AspectMode::HeightControlsWidth) {
        rect.SetWidth(rect.Size().y * ratio);
    } else if (const RectTransform* parent = Object().Parent() ? Object().Parent()->FindRect() : nullptr) {
        const Vec2 room = parent->Size();
        // In a parent of 400 by 100 with ratio 2, the widths are 400 and 200: fitting gives 200 by
        // 100, enveloping 400 by 200.
        const auto [inner, outer] = std::minmax({room.x, room.y * ratio});
        const float width = mode == AspectMode::FitInParent ? inner : outer;
        rect.SetSize({width, width / ratio});
    }
}

}  // namespace Tandwick
