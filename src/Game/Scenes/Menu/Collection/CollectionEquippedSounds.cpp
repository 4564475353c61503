/*
 * Answers a change of an equipped slot with one sound, taken from the first entry listed for that
 * slot type or, if there is none, from the two defaults.
 */
#include "Game/Scenes/Menu/Collection/CollectionEquippedSounds.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionEquippedSounds);

void CollectionEquippedSounds::OnEnable() {
    EventBus::Listen(*this, &CollectionEquippedSounds::OnSlotChanged);
}

void CollectionEquippedSounds::OnSlotChanged(const OnSomeSkinSlotEquippedStatusChanged& event) {
    const auto listed = std::ranges::find(m_sounds, event.slotType, &SoundInfo::slotType);
    const SoundInfo sounds = listed != m_sounds.end()
                                 ? *listed
                                 : SoundInfo{event.slotType, m_defaultOnEquippedEffect, m_defaultOnUnequippedEffect};
    // A listed entry with this effect left empty stays silent, as the defaults replace a missing
    // entry and not a missing effect.
    if (const Ref<FeedbackPlayer> effect = event.isEquipped ? sounds.onEquippedEffect : sounds.onUnequippedEffect) {
        effect->Play();
    }
}

}  // namespace Tandwick
