/*
 * Turns distances within scrolled content into the normalized positions that a scroll view takes,
 * either at once or through a tween. Both axes use the same share of travel, limited to the range
 * from 0 to 1. The vertical share is inverted, so a distance of 0 gives position 1.
 */
#include "Game/Scenes/Menu/Widgets/ScrollContainerExtensions.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Controls/ScrollView.h"

namespace Tandwick {

namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// A distance as a share of how far the content can move, which may be not at all.
float ShareOfTravel(const ScrollView& view, int axis, float distance) {
    // Content of 1000 in a viewport of 400 can travel 600, so a distance of 300 gives 0.5. Content
    // that fits has no travel and gives 0, which also avoids dividing by zero.
    const float travel = view.content->Size()[axis] - view.Viewport().Size()[axis];
    return travel > 0.0f ? std::clamp(distance / travel, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

inline namespace ScrollContainerExtensions {

void ScrollToX(ScrollView& scrollRect, float x) {
    scrollRect.SetHorizontalNormalizedPosition(ShareOfTravel(scrollRect, kX, x));
}

Tween ScrollToXTween(ScrollView& scrollRect, float x, float duration, Ease ease) {
    // The tween calls this after the function has returned, so it holds a reference object of its
    // own.
    const auto scroll = [view = Ref(scrollRect)](float share) { view->SetHorizontalNormalizedPosition(share); };
    const float target = ShareOfTravel(scrollRect, kX, x);
    return Tweens::Value(scrollRect, scrollRect.NormalizedPosition().x, target, duration, scroll).SetEase(ease);
}

void ScrollToY(ScrollView& scrollRect, float y) {
    scrollRect.SetVerticalNormalizedPosition(1.0f - ShareOfTravel(scrollRect, kY, y));
}

Tween CenterOnYTween(ScrollView& scrollRect, float y, float duration, Ease ease) {
    const auto scroll = [view = Ref(scrollRect)](float share) { view->SetVerticalNormalizedPosition(share); };
    // Taking off half the viewport puts y in its middle: with the sizes above, y of 500 gives 0.5.
    // A y of 100 would need a distance of -100, which is limited to 0 and gives 1.
    const float target = 1.0f - ShareOfTravel(scrollRect, kY, y - scrollRect.Viewport().Size().y / 2);
    return Tweens::Value(scrollRect, scrollRect.NormalizedPosition().y, target, duration, scroll).SetEase(ease);
}

}  // namespace ScrollContainerExtensions

}  // namespace Tandwick
