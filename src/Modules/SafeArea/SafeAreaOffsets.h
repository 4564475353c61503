#pragma once

#include <string>

#include "Engine/Core/Math.h"

namespace Tandwick {

class Canvas;
class SceneObject;

/// Insets from the four edges of the screen, in pixels or in interface units.
struct SafeAreaOffsets {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    /// Infinities count as valid; only NaN does not.
    bool IsValid() const;
    /// Up to rounding.
    bool Equals(const SafeAreaOffsets& other) const;
    std::string ToString() const;

    SafeAreaOffsets operator+(const SafeAreaOffsets& o) const {
        return {left + o.left, right + o.right, bottom + o.bottom, top + o.top};
    }
    SafeAreaOffsets operator-(const SafeAreaOffsets& o) const {
        return {left - o.left, right - o.right, bottom - o.bottom, top - o.top};
    }
    SafeAreaOffsets operator*(Vec2 k) const { return {left * k.x, right * k.x, bottom * k.y, top * k.y}; }
    SafeAreaOffsets operator/(Vec2 k) const { return {left / k.x, right / k.x, bottom / k.y, top / k.y}; }
};

/// The device's insets, in pixels.
SafeAreaOffsets GetSafeAreaOffsets();
/// The same in the units of an element of a canvas.
SafeAreaOffsets GetScaledSafeAreaOffsets(const Canvas& rootCanvas, const SceneObject& element);

}  // namespace Tandwick
