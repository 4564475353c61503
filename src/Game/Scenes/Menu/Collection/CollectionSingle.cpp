/*
 * Fills one page from its pack, the player's progress and the given time, and posts the pack when
 * the page gains the focus. The page keeps the pack, so Init has to run before the focus event can
 * name the right month.
 */
#include "Game/Scenes/Menu/Collection/CollectionSingle.h"

#include "Engine/Ui/Graphic.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Skins/LockedSkinsAccessor.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionSingle);

void CollectionSingle::Init(const LevelPackDescription& pack, const GameProgress& progress,
                            const LevelPackRegistry& registry, DateTime now) {
    m_levelPack = pack;
    const bool isMonth = pack.isValid();
    if (isMonth && m_dateTitle) {
        m_dateTitle->SetDate(pack.packDate());
    }
    m_doodlesVisuals->Init(isMonth ? pack : registry.GetFirstLevelPack());
    ShowSkins(isMonth ? pack.levelPack().seasonalVisuals.Get().get() : nullptr,
              LockedSkinsAccessor(pack, progress, registry, now));

    // The month opens at the very moment of its date: one second before it the locked slots show,
    // and at that moment the unlocked ones do.
    const bool shownAsLocked = isMonth && now < pack.packDate();
    m_lockedSlotsContainer->SetActive(shownAsLocked);
    m_unlockedSlotsContainer->SetActive(!shownAsLocked);
}

void CollectionSingle::OnElementFocused(bool isFocused) {
    if (isFocused) {
        EventBus::Post(CollectionItemFocusedEvent{m_levelPack});
    }
}

}  // namespace Tandwick
