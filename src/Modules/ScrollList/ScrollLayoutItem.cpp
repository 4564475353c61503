/*
 * Keeps an item's visible and focused flags, and emits their events only when a flag flips, so the
 * layouter can repeat its calls on every scroll.
 */
#include "Modules/ScrollList/ScrollLayoutItem.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Tandwick {

REGISTER_COMPONENT(ScrollLayoutItem);

Vec2 ScrollLayoutItem::GetSize() const {
    // An item 100 wide at a scale of 0.7 takes 70 in the layout.
    return UiRect().Size() * Vec2(Object().LocalScale());
}

Vec2 ScrollLayoutItem::GetPosition() const {
    return UiRect().AnchoredPosition();
}

void ScrollLayoutItem::SetPosition(Vec2 position) {
    UiRect().SetAnchoredPosition(position);
}

void ScrollLayoutItem::Show() {
    if (!std::exchange(m_isVisible, true)) {
        Group().alpha = m_shownAlpha;
        OnShow.Emit();
    }
}

void ScrollLayoutItem::Hide() {
    if (std::exchange(m_isVisible, false)) {
        // The alpha is saved only on the change to hidden; a repeated call would otherwise save
        // the 0.
        m_shownAlpha = std::exchange(Group().alpha, 0.0f);
        OnHide.Emit();
    }
}

void ScrollLayoutItem::SetFocus(bool value) {
    if (std::exchange(m_isFocus, value) != value) {
        OnFocus.Emit(value);
    }
}

CanvasGroup& ScrollLayoutItem::Group() const {
    return Object().GetOrAdd<CanvasGroup>();
}

}  // namespace Tandwick
