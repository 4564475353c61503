/*
 * Keeps a look in step with the skin id stored in the player's progress. An automatic applier
 * shows the equipped id as soon as it is enabled, then compares again on two events and redraws
 * only on a change. ApplySkinById skips the comparison, and both ways end in the derived class's
 * Show.
 */
#include "Game/Skins/Appliers/SkinApplier.h"

#include "Engine/Animation/SpriteSlot.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

void SkinApplier::ApplySkinById(std::string id) {
    // The id was taken by value, so what is kept for the next comparison is a copy and does not
    // change along with the progress.
    m_currentSkinId = std::move(id);
    Show(*m_currentSkinId);
}

const LevelSeasonalVisuals* SkinApplier::FindVisuals(const std::string& id) {
    if (id.empty()) {
        return nullptr;
    }
    const auto& registry = Services::Get<LevelPackRegistry>();
    for (const Asset<LevelSeasonalVisuals>& visuals : registry.specialVisuals) {
        if (visuals->visualsId == id) {
            return &*visuals;
        }
    }
    for (const LevelPack& pack : registry.levelPacks) {
        if (pack.seasonalVisuals && pack.seasonalVisuals->visualsId == id) {
            return &*pack.seasonalVisuals;
        }
    }
    return nullptr;
}

// Waiting for the start would draw what is made during a step, such as a cut rope, in the default look for a frame.
void SkinApplier::OnEnable() {
    // Without the controller the applier neither shows nor listens, and the look waits for a call
    // to ApplySkinById.
    if (m_applyAutomatically && Services::TryGet<OrvaneController>()) {
        FollowProgress();
        EventBus::Listen<OnSomeSkinsChanged>(*this, &SkinApplier::FollowProgress);
        EventBus::Listen<OnPlayerStateChanged>(*this, &SkinApplier::FollowProgress);
    }
}

void SkinApplier::FollowProgress() {
    const std::string& equipped = GetSaveStateReference(Services::Get<PlayerProgress>().GetProgress());
    // An unset id differs from every string, even an empty one, so the first call shows the
    // default look too.
    if (m_currentSkinId != equipped) {
        ApplySkinById(equipped);
    }
}

void ShowSkinSprite(Ref<SceneObject> picture, const Asset<Sprite>& sprite) {
    if (!picture) {
        return;
    }
    // The first kind found takes the sprite: on an object with a renderer and an Image, the Image
    // keeps its own.
    if (const auto renderer = picture->Get<SpriteRenderer>()) {
        renderer->sprite = sprite;
    } else if (const auto image = picture->Get<Image>()) {
        image->sprite = sprite;
    } else if (const auto slot = picture->Get<SpriteSlot>()) {
        slot->sprite = sprite;
    }
}

}  // namespace Tandwick
