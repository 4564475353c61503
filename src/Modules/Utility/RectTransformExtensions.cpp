/*
 * Moves edges by replacing one coordinate of an offset and passing the other offset back
 * unchanged. Right and top are negated, because callers give distances inwards while offsets grow
 * rightwards and upwards.
 */
#include "Modules/Utility/RectTransformExtensions.h"

#include "Modules/Utility/VectorExtensions.h"

namespace Tandwick {

void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsets(WithX(rect.OffsetMin(), left), rect.OffsetMax());
}

void SetRight(RectTransform& rect, float right) {
    rect.SetOffsets(rect.OffsetMin(), WithX(rect.OffsetMax(), -right));
}

void SetTop(RectTransform& rect, float top) {
    rect.SetOffsets(rect.OffsetMin(), WithY(rect.OffsetMax(), -top));
}

void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsets(WithY(rect.OffsetMin(), bottom), rect.OffsetMax());
}

void StretchHorizontallyByPercent(RectTransform& rect, float xMin, float xMax, float leftMargin, float rightMargin,
                                  bool rightToLeft) {
    // Right to left mirrors the range: 0.2 to 0.5 becomes 0.5 to 0.8, which is why the two ends
    // trade places.
    const float from = Clamp01(rightToLeft ? 1.0f - xMax : xMin);
    const float to = Clamp01(rightToLeft ? 1.0f - xMin : xMax);
    rect.SetAnchors({std::min(from, to), 0.0f}, {std::max(from, to), 1.0f});
    rect.SetOffsets({leftMargin, 0.0f}, {-rightMargin, 0.0f});
}

void StretchHorizontallyByPercent(RectTransform& rect, int xMin, int xMax, float leftMargin, float rightMargin,
                                  bool rightToLeft) {
    // The float divisor keeps the fraction, so 25 gives 0.25, and selects the float overload
    // instead of this one.
    StretchHorizontallyByPercent(rect, xMin / 100.0f, xMax / 100.0f, leftMargin, rightMargin, rightToLeft);
}

}  // namespace Tandwick
