/*
 * Shows a star skin's sprite and carries its effect colour over to sprites and particle gradients.
 * A call by id and a call from the progress differ in how they choose the lit sprite, then meet in
 * ApplySkin, which records the id. The automatic path compares that id with the progress, so an
 * event that leaves the skin alone costs no redraw.
 */
#include "Game/Skins/Appliers/StarSkinApplier.h"

#include <algorithm>

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Game/Skins/Appliers/SkinApplier.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

/// Saturation and value fix the weakest and the strongest channel, and the hue where each channel lies between them.
Color WithHueOf(Color color, Color hue) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const auto [hueLow, hueHigh] = std::minmax({hue.r, hue.g, hue.b});
    // Equal channels have no hue, and would make the divisor below zero.
    if (Approximately(hueLow, hueHigh)) {
        return {high, low, low, color.a};  // The hue of a grey is 0, which is red.
    }
    // Moves each channel of the hue from its own range into low to high. A colour (1, 0.5, 0.5)
    // with the hue of (0.2, 0.4, 0.6) becomes (0.5, 0.75, 1).
    const auto channel = [&](float value) { return Lerp(low, high, (value - hueLow) / (hueHigh - hueLow)); };
    return {channel(hue.r), channel(hue.g), channel(hue.b), color.a};
}

}  // namespace

REGISTER_COMPONENT(StarSkinApplier);

void StarSkinApplier::ApplySkinById(int skinId) {
    const WinStreakRewards::StarEntry* entry = Services::Get<WinStreakRewards>().GetStarSkin(skinId);
    ApplySkin(skinId, entry, entry ? entry->starSprite : m_defaultSprite);
}

void StarSkinApplier::ApplySkinFromSaveState(bool forced) {
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    // An unset id differs from any number, so the first call applies a skin even when it is not
    // forced.
    if (forced || m_currentSkinId != progress.starSkinId) {
        const auto& rewards = Services::Get<WinStreakRewards>();
        ApplySkin(progress.starSkinId, rewards.GetStarSkin(progress.starSkinId),
                  GetCurrentStarSkinSprite(progress, rewards, m_defaultSprite));
    }
}

void StarSkinApplier::ApplySkin(int skinId, const WinStreakRewards::StarEntry* entry, const Asset<Sprite>& litSprite) {
    m_currentSkinId = skinId;
    // A darkened star with an entry returns before the tint, so its effects keep their colours.
    // Without a dark sprite the picture stays as it is.
    if (entry && m_isDarkened) {
        if (entry->darkenedStarSprite) {
            ShowSkinSprite(m_picture, entry->darkenedStarSprite);
        }
        return;
    }
    // The skin's entry may exist and still have no sprite, hence the second fallback here.
    ShowSkinSprite(m_picture, litSprite ? litSprite : m_defaultSprite);
    TintEffects(entry ? entry->effectColor : WinStreakRewards::StarEntry().effectColor);
}

void StarSkinApplier::OnEnable() {
    if (m_applyAutomatically && Services::TryGet<OrvaneController>()) {
        const auto follow = [this] { ApplySkinFromSaveState(false); };
        follow();
        EventBus::Listen<OnSomeSkinsChanged>(*this, follow);
        EventBus::Listen<OnPlayerStateChanged>(*this, follow);
    }
}

void StarSkinApplier::TintEffects(Color color) const {
    for (const Ref<SpriteRenderer>& sprite : m_effectsSprites) {
        sprite->color = color;
    }
    for (const Ref<ParticleSystem>& effect : m_effects) {
        // The keys are copied, recoloured and built into a new gradient. Each key keeps its
        // weakest and strongest values and its alpha, so tinting again for another skin starts
        // from the same shades.
        std::vector<Gradient::Key> keys = effect->colorOverLifetime.Keys();
        for (Gradient::Key& key : keys) {
            key.color = WithHueOf(key.color, color);
        }
        effect->colorOverLifetime = Gradient(std::move(keys));
    }
}

}  // namespace Tandwick
