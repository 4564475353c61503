/*
 * Replaces single parts of a layout request with an element's own values, then caps the preferred
 * size.
 */
#include "Engine/Ui/Layout/LayoutElement.h"

namespace Tandwick {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Override(LayoutRequest& request, LayoutAxis axis) const {
    const auto replace = [axis](std::optional<float>& part, std::optional<float> width, std::optional<float> height) {
        // Zero is a value and replaces; only an unset field leaves the part alone.
        if (const std::optional<float> own = axis == kHorizontal ? width : height) {
            part = own;
        }
    };
    replace(request.min, minWidth, minHeight);
    replace(request.preferred, preferredWidth, preferredHeight);
    replace(request.flexible, flexibleWidth, flexibleHeight);

    // An empty preferred size stays empty, since it never exceeds the cap.
    if (const std::optional<float> cap = axis == kHorizontal ? maxWidth : maxHeight; cap && request.preferred > cap) {
        request.preferred = cap;
    }
}

}  // namespace Tandwick
