#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/Calendar/Rewards/SkeletalUnlock.h"
#include "Game/Skins/CollectionUnlockStatus.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class LevelPackDescription;
class LocalizedText;
class SkinSlotPreviewUi;

/// The celebration of a look of the month's collection that the month's stars have just unlocked.
class CalendarNewOutfitAnimation final : public Component {
public:
    /// The title that names a kind of look.
    struct TextMapping {
        CollectionUnlockStatus::SlotType slotType = CollectionUnlockStatus::SlotType::GlumphOutfit;
        TextId stringId;

        RECORD(TextMapping, (slotType, stringId))
    };

    /// Ends with the unlock, or after a frame when there is none to play.
    Task<> PlayAnimation(const LevelPackDescription& levelPack, CollectionUnlockStatus::SlotType slotType);

private:
    void OnCreate() override;

    Ref<SkinSlotPreviewUi> m_itemPreview;
    Ref<Skeleton> m_unlockAnimation;
    std::string m_animationUnlockName;
    std::string m_defaultSkin;
    std::vector<TextMapping> m_newItemUnlockedTextMapping;
    Ref<LocalizedText> m_newItemUnlockedTextTop;
    Ref<FeedbackPlayer> m_soundEffects;
    Ref<SceneObject> m_visualsContainer;

    SkeletalUnlock m_unlock;

    COMPONENT(CalendarNewOutfitAnimation, Component,
              (m_itemPreview, m_unlockAnimation, m_animationUnlockName, m_defaultSkin, m_newItemUnlockedTextMapping,
               m_newItemUnlockedTextTop, m_soundEffects, m_visualsContainer))
};

}  // namespace Tandwick
