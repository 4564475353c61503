/*
 * Runs the collection screen from entry to exit. OnAwake fetches the services that the later
 * methods use; OnStart then sets up the pages, starts the entrance and the effects, and reports
 * the visit. While the screen is open, focus events from the pages may change the active visuals,
 * and a pressed month leads to its calendar. The settings given on entry decide which page opens,
 * whether the anniversary is celebrated and where the back button goes.
 */
#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"

#include "Engine/Ui/Image.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/GameOptions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Levels/MonthlyContext/VisualsContextConfig.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Collection/CollectionSingle.h"
#include "Game/Scenes/Menu/Collection/CollectionsContainer.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"
#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Skins/Badges/SeenCounts.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

// The ways out of this screen all pass through here, so the Orvane button is hidden before each
// switch. Without an argument the next screen gets its default settings.
template <class Controller>
void LeaveFor(OrvaneController& orvane, typename Controller::Settings settings = {}) {
    orvane.SetOrvaneUIButtonVisible(false);
    Scenes::SwitchTo<Controller>(std::move(settings));
}

void ChangeVisuals(IMonthlyContext& context, const LevelPackDescription& focused) {
    // The classic page posts the invalid pack and borrows the first pack's visuals.
    const auto pack = focused.isValid() ? focused : Services::Get<LevelPackRegistry>().GetFirstLevelPack();
    // Must be read before SetActiveVisuals, after which a repeat could no longer be told from a
    // change.
    const bool wasActive = context.activeVisuals() == pack.levelPack().seasonalVisuals;
    context.SetActiveVisuals(pack);
    // The anniversary's picture may stand in front of a month that is still the active one.
    if (wasActive && !context.menuBackground().isLoadingRightNow()) {
        for (MenuBackgroundLogic& background : ObjectTracker::Get<MenuBackgroundLogic>()) {
            background.AnimateTo(context.menuBackground().cachedResource());
        }
    }
}

}  // namespace

REGISTER_COMPONENT(CollectionMenuController);

void CollectionMenuController::OnAwake() {
    m_orvane = Services::Get<OrvaneController>();
    m_monthlyContext = &Services::Get<IMonthlyContext>();
}

void CollectionMenuController::OnStart() {
    m_orvane->SetOrvaneUIButtonVisible(false);
    Log::Info("[AccessRequests] CollectionMenuController::LoginIfNecessary");
    m_orvane->LoginIfNecessary();

    PlayerProgress& player = Services::Get<PlayerProgress>();
    const GameProgress& progress = player.GetProgress();
    ShowPages(player);
    m_confettiEffect->SetActive(settings().showAnniversary);
    m_backButtonImage->sprite = leadsBackToMainMenu() ? m_backButtonSpriteHome : m_backButtonSpriteCross;
    m_monthlyContext->menuMusicAudioClip().SetUpdatesEnabled(false);
    Services::Get<DustParticlesEffect>().StartEffect();
    Services::Get<ScreenShadowEffect>().StartEffect();
    ReportVisit(progress);
}

void CollectionMenuController::ShowPages(PlayerProgress& player) {
    // Subscribing comes before Init, so a focus event posted during the setup of the pages is not
    // missed.
    Keep(EventBus::Subscribe(*this, &CollectionMenuController::OnItemFocused));
    m_collectionsContainer->Init(settings().selectedPack, settings().showAnniversary, player);
    m_collectionsContainer->HideCollections();
    m_collectionsContainer->onCollectionPressed.Connect(*this, &CollectionMenuController::OnCollectionPressed);
    // Must be connected before PlayAppearance: with reduced motion that call emits
    // onShowCollections at once, and the pages, hidden above, would miss their signal to appear.
    m_animationHelper->onShowCollections.Connect(*m_collectionsContainer, &CollectionsContainer::ShowCollections);
    m_animationHelper->PlayAppearance(!settings().showAnniversary, m_orvane->GetOptions().reduceMotionEnabled());
}

void CollectionMenuController::ReportVisit(const GameProgress& progress) const {
    Services::Get<IStorage>().GetRef<NewItemUnlockedBadgeLogic>().OnCollectionsScreenShown();  // and commits it

    // Analytics is optional. Without it the visit goes unreported, but the badges have already
    // been told of it.
    if (auto* analytics = Services::TryGet<Analytics>()) {
        analytics->OnScreenShown("Collection");
        if (settings().showAnniversary) {
            analytics->ShowAnniversary(progress.anniversaryYearsUnlocked);
        }
    }
}

// Unknown, the default in the settings, counts as the main menu. The picture on the back button
// and its target both come from this answer, so they agree.
bool CollectionMenuController::leadsBackToMainMenu() const {
    const BackToMenu::Screen back = settings().backToMenuScreen;
    return back == BackToMenu::Screen::Unknown || back == BackToMenu::Screen::MainMenu;
}

void CollectionMenuController::OnItemFocused(const CollectionItemFocusedEvent& event) {
    const auto& config = Services::Get<VisualsContextConfig>();
    // The first focus event gets false and follows the setting for entering; the second and later
    // ones get true and follow the setting for scrolling. The flag is set even when the
    // configuration then forbids the switch.
    const bool isScrolling = std::exchange(m_firedEnterVisualsChange, true);
    if (isScrolling ? config.switchInCollectionsOnScrolling : config.switchInCollectionsOnEnable) {
        ChangeVisuals(*m_monthlyContext, event.pack);
    }
}

void CollectionMenuController::OnCollectionPressed(CollectionSingle& page) {
    // The classic page carries the invalid pack, so pressing it does nothing.
    if (page.levelPack().isValid()) {
        ShowCalendar(page.levelPack());
    }
}

void CollectionMenuController::ShowCalendar(const LevelPackDescription& levelPack) {
    CalendarMenuSettings calendar{.backToMenuScreen = BackToMenu::Screen::Collections};
    // With an invalid pack the calendar still opens, but no month is selected in the menu context
    // or asked for in the settings.
    if (levelPack.isValid()) {
        Services::Get<MenuContext>().OnPackSelected(levelPack, false);
        calendar.desiredPack = levelPack;
    }
    LeaveFor<CalendarMenuController>(*m_orvane, std::move(calendar));
}

void CollectionMenuController::OnBackButtonPressed() {
    if (leadsBackToMainMenu()) {
        LeaveFor<MainMenuController>(*m_orvane);
    } else if (settings().backToMenuScreen == BackToMenu::Screen::Calendar) {
        // No month is passed back, and the calendar is not told that it was reached from here.
        LeaveFor<CalendarMenuController>(*m_orvane);
    } else {
        throw std::out_of_range("The collection leads back to the main menu or the calendar only.");
    }
}

}  // namespace Tandwick
