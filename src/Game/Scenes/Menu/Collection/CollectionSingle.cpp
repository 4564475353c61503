#include "Game/Scenes/Menu/Collection/CollectionSingle.h"

#include "Engine/Ui/Graphic.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Skins/LockedSkinsAccessor.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionSingle);

namespace {

LockedSkinsAccessor SkinsOf(const LevelPackDescription& pack) {
    return LockedSkinsAccessor(pack, Services::Get<PlayerProgress>().GetProgress(), Services::Get<LevelPackRegistry>(),
                               Services::Get<ProtectedTime>().UtcNow());
}

}  // namespace

void CollectionSingle::Init(const LevelPackDescription& pack) {
    m_levelPack = pack;
    const bool isMonth = pack.isValid();
    if (isMonth && m_dateTitle) {
        m_dateTitle->SetDate(pack.packDate());
    }
    m_doodlesVisuals->Init(isMonth ? pack : Services::Get<LevelPackRegistry>().GetFirstLevelPack());
    ShowSkins(isMonth ? pack.levelPack().seasonalVisuals.Get().get() : nullptr, SkinsOf(pack));

    const bool shownAsLocked = isMonth && Services::Get<ProtectedTime>().UtcNow() < pack.packDate();
    m_lockedSlotsContainer->SetActive(shownAsLocked);
    m_unlockedSlotsContainer->SetActive(!shownAsLocked);
}

void CollectionSingle::OnElementFocused(bool isFocused) {
    if (isFocused) {
        EventBus::Post(CollectionItemFocusedEvent{m_levelPack});
    }
}

}  // namespace Tandwick
