/*
 * Turns the device's safe rectangle into insets from the four edges of the screen, and rescales
 * them for an element of a canvas.
 */
#include "Modules/SafeArea/SafeAreaOffsets.h"

#include "Engine/Core/Screen.h"
#include "Engine/Ui/Canvas.h"

namespace Tandwick {

bool SafeAreaOffsets::IsValid() const {
    return !std::isnan(left) && !std::isnan(right) && !std::isnan(bottom) && !std::isnan(top);
}

bool SafeAreaOffsets::Equals(const SafeAreaOffsets& other) const {
    return Approximately(left, other.left) && Approximately(right, other.right) &&
           Approximately(bottom, other.bottom) && Approximately(top, other.top);
}

std::string SafeAreaOffsets::ToString() const {
    return fmt::format("(left: {0} right: {1} bottom: {2} top: {3}", left, right, bottom, top);
}

SafeAreaOffsets GetSafeAreaOffsets() {
    const Rect safe = Screen::SafeArea();
    // Clamped, so that a safe area reaching past the screen's size gives no negative inset. On a
    // screen of 1000 by 2000, a safe area that ends at (1000, 1900) gives 0 on the right and 100
    // at the top.
    const Vec2 beyond = glm::max(Screen::Size() - safe.max, Vec2(0));
    return {safe.min.x, beyond.x, safe.min.y, beyond.y};
}

SafeAreaOffsets GetScaledSafeAreaOffsets(const Canvas& rootCanvas, const SceneObject& element) {
    const Vec2 scaleOnCanvas = Vec2(element.WorldScale()) / Vec2(rootCanvas.Object().WorldScale());
    return GetSafeAreaOffsets() * (scaleOnCanvas / rootCanvas.ScaleFactor());
}

}  // namespace Tandwick
