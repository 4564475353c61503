#pragma once

#include "Engine/Animation/Tween.h"

namespace Tandwick {

class ScrollView;

/// Scrolls a view to a place in its content, as far as it will go. x counts from the content's left and y from its
/// top. The tweens belong to the view.
inline namespace ScrollContainerExtensions {

void ScrollToX(ScrollView& scrollRect, float x);
Tween ScrollToXTween(ScrollView& scrollRect, float x, float duration, Ease ease);
void ScrollToY(ScrollView& scrollRect, float y);
/// Brings y to the middle of the view.
Tween CenterOnYTween(ScrollView& scrollRect, float y, float duration, Ease ease);

}  // namespace ScrollContainerExtensions

}  // namespace Tandwick
