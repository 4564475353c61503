#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Skins/LockedSkinsAccessor.h"

namespace Tandwick {

class FeedbackPlayer;
class Graphic;
class TextElement;

/// One item of a collection page: the stars that it still needs, a button to equip it, or the mark that it is on.
class CollectionSlotWithAccessor final : public Component {
public:
    /// The visuals, if any, only give it its colours.
    void Init(const LevelSeasonalVisuals* visuals, const LockedSkinsAccessor& skins);
    /// Puts an unlocked item on, or takes it off.
    void OnButtonPressed();

private:
    void OnEnable() override;

    void Refresh();
    void OnSkinsChanged();
    void StopSwap();
    Task<> Swap(Ref<SceneObject> outgoing, Ref<SceneObject> incoming);

    std::vector<Ref<Graphic>> m_imagesToRecolor;
    Ref<SceneObject> m_buttonParent;
    /// Holds the counter and the mark.
    Ref<SceneObject> m_descriptionParent;
    Ref<SceneObject> m_starsCounterParent;
    Ref<SceneObject> m_equippedMarkParent;
    Ref<TextElement> m_starsCounter;
    SkinSlotType m_slotType = SkinSlotType::GlumphOutfit;
    Ref<FeedbackPlayer> m_onEquippedFeedback;
    Ref<FeedbackPlayer> m_onUnequippedFeedback;

    std::optional<LockedSkinAccessor> m_skinAccessor;
    bool m_wasEquipped = false;

    COMPONENT(CollectionSlotWithAccessor, Component,
              (m_imagesToRecolor, m_buttonParent, m_descriptionParent, m_starsCounterParent, m_equippedMarkParent,
               m_starsCounter, m_slotType, m_onEquippedFeedback, m_onUnequippedFeedback),
              (OnButtonPressed))
};

}  // namespace Tandwick
