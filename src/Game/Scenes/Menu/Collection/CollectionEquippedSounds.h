#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/GameProgress/SkinEvents.h"

namespace Tandwick {

class FeedbackPlayer;

/// Gives each kind of item its own sound for being put on and taken off.
class CollectionEquippedSounds final : public Component {
    struct SoundInfo {
        SkinSlotType slotType = SkinSlotType::GlumphOutfit;
        Ref<FeedbackPlayer> onEquippedEffect;
        Ref<FeedbackPlayer> onUnequippedEffect;

        RECORD(SoundInfo, (slotType, onEquippedEffect, onUnequippedEffect))
    };

    void OnEnable() override;

    void OnSlotChanged(const OnSomeSkinSlotEquippedStatusChanged& event);

    std::vector<SoundInfo> m_sounds;
    Ref<FeedbackPlayer> m_defaultOnEquippedEffect;
    Ref<FeedbackPlayer> m_defaultOnUnequippedEffect;

    COMPONENT(CollectionEquippedSounds, Component, (m_sounds, m_defaultOnEquippedEffect, m_defaultOnUnequippedEffect))
};

}  // namespace Tandwick
