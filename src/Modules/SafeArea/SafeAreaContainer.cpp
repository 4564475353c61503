/*
 * Anchors the rect to the parent's corners, then insets it; right and top are negated because
 * offsets count right and up.
 */
#include "Modules/SafeArea/SafeAreaContainer.h"

#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

REGISTER_COMPONENT(SafeAreaContainer);

void SafeAreaContainer::Prepare() {
    UiRect().SetAnchors(Vec2(0), Vec2(1));
}

void SafeAreaContainer::UpdateAnchors(const SafeAreaOffsets& offsets) {
    UiRect().SetOffsets({offsets.left, offsets.bottom}, {-offsets.right, -offsets.top});
}

}  // namespace Tandwick
