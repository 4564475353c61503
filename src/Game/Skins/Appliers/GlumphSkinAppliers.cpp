/*
 * Dresses the mascot from three separately saved choices: outfit, seat and accessory. The outfit
 * goes to the skeleton by name, while the other two arrive in ApplySkin as sets of sprites. An
 * outfit or seat that is missing falls back to a default, whereas a missing accessory layer is
 * hidden.
 */
#include "Game/Skins/Appliers/GlumphSkinAppliers.h"

#include "Engine/Animation/Skeleton.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {
namespace {

// A null layer is skipped, so an applier may have just some of the four. A hidden layer comes back
// when a later skin has a sprite for it.
void ShowLayer(Ref<SceneObject> layer, const Asset<Sprite>& sprite) {
    if (layer) {
        ShowSkinSprite(layer, sprite);
        layer->SetActive(static_cast<bool>(sprite));
    }
}

}  // namespace

REGISTER_COMPONENT(GlumphSkinApplier);
REGISTER_COMPONENT(GlumphSeatSkinApplier);
REGISTER_COMPONENT(GlumphAccessorySkinApplier);

void GlumphSkinApplier::Show(const std::string& id) {
    m_skeleton->SetSkin(m_skeleton->HasSkin(id) ? id : m_defaultSkin);
}

const std::string& GlumphSkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.glumphSkinName;
}

void GlumphSeatSkinApplier::ApplySkin(const GlumphSeat& skin) {
    ShowSkinSprite(m_picture, skin.gameplay ? skin.gameplay : m_defaultSprite);
}

const std::string& GlumphSeatSkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.glumphSeatSkinName;
}

void GlumphAccessorySkinApplier::ApplySkin(const AccessorySprites& skin) {
    ShowLayer(m_back, skin.back);
    ShowLayer(m_middle, skin.middle);
    ShowLayer(m_front, skin.front);
    ShowLayer(m_icon, skin.uiImage);
}

const std::string& GlumphAccessorySkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.glumphAccessorySkin;
}

}  // namespace Tandwick
