#pragma once

#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

// Each sets how far one edge lies inside its anchor, and leaves the other edges where they are.
void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);
void SetTop(RectTransform& rect, float top);
void SetBottom(RectTransform& rect, float bottom);

/// Fills the parent's height and the part of its width between two fractions, less the margins.
void StretchHorizontallyByPercent(RectTransform& rect, float xMin, float xMax, float leftMargin = 0.0f,
                                  float rightMargin = 0.0f, bool rightToLeft = false);
/// The same in whole percent.
void StretchHorizontallyByPercent(RectTransform& rect, int xMin, int xMax, float leftMargin = 0.0f,
                                  float rightMargin = 0.0f, bool rightToLeft = false);

}  // namespace Tandwick
