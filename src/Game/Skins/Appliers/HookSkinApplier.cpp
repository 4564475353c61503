/*
 * Draws separately for the picture with the rope and the one without, so the two sprites need not
 * share an index in their lists.
 */
#include "Game/Skins/Appliers/HookSkinApplier.h"

#include "Engine/Core/Random.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {
namespace {

// Returns a reference into the list or to the fallback, so both must outlive its use.
const Asset<Sprite>& PickOr(const std::vector<Asset<Sprite>>& sprites, const Asset<Sprite>& fallback) {
    return sprites.empty() ? fallback
                           : sprites[Random::Range(0, static_cast<int>(sprites.size()), RandomStream::Cosmetic)];
}

}  // namespace

REGISTER_COMPONENT(HookSkinApplier);

void HookSkinApplier::ApplySkin(const HookSprites& skin) {
    ShowSkinSprite(m_withRope, PickOr(skin.withRope, m_spriteWithRopeDefault));
    ShowSkinSprite(m_noRope, PickOr(skin.noRope, m_spriteNoRopeDefault));
}

const std::string& HookSkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.hookSkinName;
}

}  // namespace Tandwick
