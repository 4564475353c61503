/*
 * Dresses the unlock celebration for one kind of look and leaves the playing to m_unlock. OnCreate
 * hands that helper its parts and passes it the skeleton's completion events, so it must run
 * before PlayAnimation.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewOutfitAnimation.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Scenes/Menu/Calendar/Indicators/SkinSlotPreviewUi.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarNewOutfitAnimation);

void CalendarNewOutfitAnimation::OnCreate() {
    m_unlock = {m_unlockAnimation, m_animationUnlockName, m_soundEffects, m_visualsContainer};
    m_visualsContainer->SetActive(false);
    m_unlockAnimation->onComplete.Connect(*this,
                                          [this](int, std::string_view name) { m_unlock.OnAnimationComplete(name); });
}

Task<> CalendarNewOutfitAnimation::PlayAnimation(const LevelPackDescription& levelPack,
                                                 CollectionUnlockStatus::SlotType slotType) {
    return m_unlock.Play([&] {
        // The loop does not stop at a match, so the last of several mappings for one slot type
        // wins. With no match the title keeps the text it had.
        for (const TextMapping& mapping : m_newItemUnlockedTextMapping) {
            if (mapping.slotType == slotType) {
                m_newItemUnlockedTextTop->SetIdentifier(mapping.stringId);
            }
        }
        m_itemPreview->Object().SetActive(true);
        m_itemPreview->Init(levelPack, slotType);
        m_unlockAnimation->SetSkin(m_defaultSkin);
    });
}

}  // namespace Tandwick
