/*
 * Fills the anniversary page and lends its background to the menu for as long as the page exists.
 * Init has to run before a focus event arrives, because that event writes to the player kept
 * there. The background is changed on every tracked menu background, and the destruction of the
 * page puts the monthly one back.
 */
#include "Game/Scenes/Menu/Collection/CollectionAnniversary.h"

#include "Engine/Ui/Graphic.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Helpers/Anniversary.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Skins/LockedSkinsAccessor.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionAnniversary);

void CollectionAnniversary::Init(const ProtectedTime& clock, PlayerProgress& player) {
    m_player = &player;
    // A count below one is shown as one year, with the singular text.
    const int years = std::max(GetAnniversaryYearsCount(clock), 1);
    m_yearsText->UpdateIdentifierAndArguments(
        years > 1 ? "ANNIVERSARY_SUBTITLE_PLURAL" : "ANNIVERSARY_SUBTITLE_SINGULAR", years);
    m_doodlesVisuals->Init(*m_anniversaryVisuals->doodlesConfig);
    ShowSkins(&*m_anniversaryVisuals, LockedSkinsAccessor(*m_anniversaryVisuals));
}

void CollectionAnniversary::OnDestroy() {
    auto* context = Services::TryGet<IMonthlyContext>();
    // Without a context, or while its background is still loading, there is nothing to go back to,
    // so the backgrounds stay as they are.
    if (!context || context->menuBackground().isLoadingRightNow()) {
        return;
    }
    for (MenuBackgroundLogic& background : ObjectTracker::Get<MenuBackgroundLogic>()) {
        // A background that has moved on to another sprite in the meantime is left alone.
        if (background.currentSprite() == m_anniversaryVisuals->menuBackgroundSpritePath) {
            background.AnimateTo(context->menuBackground().cachedResource());
        }
    }
}

void CollectionAnniversary::ShowAnniversaryBackground() const {
    for (MenuBackgroundLogic& background : ObjectTracker::Get<MenuBackgroundLogic>()) {
        background.AnimateTo(m_anniversaryVisuals->menuBackgroundSpritePath);
    }
}

void CollectionAnniversary::OnElementFocused(bool /*isFocused*/) {
    GameProgress& progress = m_player->GetProgress();
    // The larger value is kept, so the years presented never go down, and a repeated event changes
    // nothing before the commit.
    progress.anniversaryYearsPresented =
        std::max(progress.anniversaryYearsPresented, progress.anniversaryYearsUnlocked);
    m_player->CommitProgress();
}

}  // namespace Tandwick
