/*
 * Shows one look of a level pack in a panel. Init activates the container that matches the slot,
 * tints the background and fills in the pack's skin or sprite, with a default from the component
 * where the pack has none. The other containers are switched off but keep the images they had.
 */
#include "Game/Scenes/Menu/Calendar/Indicators/SkinSlotPreviewUi.h"

#include <stdexcept>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Image.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Levels/LevelSeasonalVisuals.h"

namespace Tandwick {

REGISTER_COMPONENT(SkinSlotPreviewUi);

namespace {

using SlotType = CollectionUnlockStatus::SlotType;

// Returns one of its arguments by reference, so both must outlive the use of the result.
const Asset<Sprite>& Either(const Asset<Sprite>& sprite, const Asset<Sprite>& fallback) {
    return sprite ? sprite : fallback;
}

}  // namespace

void SkinSlotPreviewUi::Init(const LevelPackDescription& levelPack, SlotType slotType) {
    const LevelSeasonalVisuals& visuals = *levelPack.levelPack().seasonalVisuals;
    m_glumphSkinContainer->SetActive(slotType == SlotType::GlumphOutfit);
    m_glumphSeatContainer->SetActive(slotType == SlotType::GlumphSeat);
    m_glumphAccessoryContainer->SetActive(slotType == SlotType::GlumphAccessory);
    m_ropeContainer->SetActive(slotType == SlotType::Rope);
    m_hookContainer->SetActive(slotType == SlotType::Hook);
    m_candyContainer->SetActive(slotType == SlotType::Candy);
    m_backgroundImage->color = visuals.calendarPreviewPanelColor;

    switch (slotType) {
        case SlotType::GlumphOutfit: {
            const std::string& skin = visuals.glumphSkin.value;
            // A skin that the skeleton lacks is replaced as well as an empty name, so SetSkin gets
            // either a skin known to exist or the default.
            const std::string& chosen =
                skin.empty() || !m_glumphAnimation->HasSkin(skin) ? m_defaultGlumphOutfitSkin : skin;
            m_glumphAnimation->SetSkin(chosen);
            return;
        }
        case SlotType::GlumphSeat: {
            const GlumphSeat& seat = visuals.glumphSeatSprite.value;
            // There are three choices in turn: the calendar's own seat sprite, the gameplay one,
            // then the default.
            m_seatImage->sprite = Either(seat.calendarOptional, Either(seat.gameplay, m_defaultGlumphSeat));
            return;
        }
        case SlotType::GlumphAccessory:
            m_accessoryImage->sprite = Either(visuals.accessorySprite.value.uiImage, m_defaultAccessory);
            return;
        case SlotType::Rope:
            m_ropeImage->sprite = Either(visuals.ropeSkin.value.uiImage, m_defaultRope);
            return;
        case SlotType::Candy:
            m_candyImage->sprite = Either(visuals.candySprite.value.whole, m_defaultCandy);
            return;
        case SlotType::Hook: {
            const auto& hooks = visuals.hookSprites.value.withRope;
            // The hook is drawn at random, so two calls for the same pack can show different ones.
            // The empty list is handled first because it has no element to index.
            m_hookImage->sprite = hooks.empty()
                                      ? m_defaultHook
                                      : hooks[Random::Range(0, static_cast<int>(hooks.size()), RandomStream::Cosmetic)];
            return;
        }
    }
    // Each case returns, so only a value outside the enum's six gets here, with the containers
    // already all inactive.
    throw std::out_of_range("slotType");
}

}  // namespace Tandwick
