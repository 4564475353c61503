/*
 * Resizes an image whenever its sprite changes. An unchanged sprite is skipped until the component
 * is disabled, which clears the remembered one.
 */
#include "Game/Scenes/Menu/Cameras/AdjustImageToSprite.h"

#include "Engine/Ui/Image.h"

namespace Tandwick {

REGISTER_COMPONENT(AdjustImageToSprite);

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

}  // namespace

void AdjustImageToSprite::Adjust() {
    const Ref<Image> image = m_image ? m_image : Object().Get<Image>();
    if (!image || !image->sprite || image->sprite == m_lastAdjustedSprite) {
        return;
    }
    m_lastAdjustedSprite = image->sprite;
    const Sprite& sprite = *image->sprite;
    RectTransform& rect = image->UiRect();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // A sprite 256 wide at 200 pixels per unit becomes 256 × 100 / 200 = 128 canvas units wide.
    rect.SetSize(sprite.size * kCanvasUnitsPerWorldUnit / sprite.pixelsPerUnit);
    if (m_applyPivot) {
        rect.SetPivot(sprite.pivot);
    }
}

}  // namespace Tandwick
