/*
 * Puts a rope skin's texture and tint on whatever draws the rope or the coil of its wheel. Both
 * appliers read the same field of the progress, so a rope and its wheel follow one choice. A skin
 * without a texture falls back to the component's own default, while its colour is used as it
 * comes.
 */
#include "Game/Skins/Appliers/RopeSkinAppliers.h"

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeVisual.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/RopePreview.h"

namespace Tandwick {

REGISTER_COMPONENT(RopeSkinApplier);
REGISTER_COMPONENT(RopeWheelSkinApplier);

void RopeSkinApplier::ApplySkin(const RopeSkin& skin) {
    const Asset<Sprite>& texture = skin.texture ? skin.texture : m_defaultTexture;
    // A preview draws from these two values itself, so this path returns before it needs
    // m_lineRenderer.
    if (m_ropePreview) {
        m_ropePreview->texture = texture;
        m_ropePreview->color = skin.color;
        return;
    }
    m_lineRenderer->material.texture = texture;
    if (m_ropeVisual) {
        m_ropeVisual->SetBaseColor(skin.color);
    } else {
        m_lineRenderer->SetColor(skin.color);
    }
}

const std::string& RopeSkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.ropeSkinName;
}

void RopeWheelSkinApplier::ApplySkin(const RopeSkin& skin) {
    ShowSkinSprite(Object(), skin.texture ? skin.texture : m_defaultRopeTexture);
    // The tint goes to the renderer's material, and an Image is tried only when there is no
    // renderer.
    if (const auto coil = Object().Get<SpriteRenderer>()) {
        coil->material.color = skin.color;
    } else if (const auto preview = Object().Get<Image>()) {
        preview->color = skin.color;
    }
}

const std::string& RopeWheelSkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.ropeSkinName;
}

}  // namespace Tandwick
