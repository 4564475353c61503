/*
 * Drives the calendar screen: it picks the opening page, starts the entrance or reward sequence,
 * and leads on to levels, statistics, the collection or the main menu. Pages are numbered with
 * completed years first, then one page for each level pack, then the coming-soon page, so most
 * methods convert between page and pack index. Player actions that would interrupt rewards wait in
 * m_afterRewards until OnUpdate releases them. Leaving through ApplyTransition holds back the next
 * scene until the exit clip is over.
 */
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"

#include <fmt/format.h>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Game/Analytics/Analytics.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Levels/MonthlyContext/VisualsContextConfig.h"
#include "Game/Levels/ShuffledLevels.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Menu/BackButton/BackButton.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarNewBookmarkAnimation.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Calendar/Carousel/CalendarsInfiniteList.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarTutorialDynamicMask.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarCrownAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarGainAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewOutfitAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarNewStarSkinAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStarAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarStreakAnimation.h"
#include "Game/Scenes/Menu/Calendar/Rewards/StreakRestorationViaShieldsAnimation.h"
#include "Game/Scenes/Menu/Cameras/ChangeTimeScaleOnClick.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"
#include "Game/Scenes/Menu/Effects/FakeUiParticlesFlying.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/NotificationsPrompt/NotificationsPromptController.h"
#include "Game/Scenes/Menu/Statistics/StatisticsButtonIndicator.h"
#include "Game/Scenes/Menu/Statistics/StatisticsMenuController.h"
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"
#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Game/Shareables/ScreenshotProducer.h"
#include "Game/Tutorial/TutorialFullscreenOverlaySequence.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarMenuController);

// The services are cached here so that OnStart and the handlers can use the pointers unchecked.
void CalendarMenuController::OnAwake() {
    m_player = &Services::Get<PlayerProgress>();
    m_registry = &Services::Get<LevelPackRegistry>();
    m_menu = &Services::Get<MenuContext>();
    m_monthlyContext = &Services::Get<IMonthlyContext>();
    m_visualsConfig = &Services::Get<VisualsContextConfig>();
}

void CalendarMenuController::OnStart() {
    m_calendarsList->onMonthChangePressed.Connect(*this, &CalendarMenuController::OnMonthChangedPressed);
    m_calendarsList->onLevelPressed.Connect(*this, &CalendarMenuController::OnLevelSelected);
    m_calendarsList->onCollectionItemPressed.Connect(*this, &CalendarMenuController::OnCollectionItemPressed);
    m_calendarsList->onSelectedIndexChanged.Connect(*this, &CalendarMenuController::OnSelectedIndexChanged);

    const BackToMenu::Screen back = settings().backToMenuScreen;
    // Unknown counts as the main menu, as it does in GoBack, so the icon agrees with where the
    // button leads.
    const bool home = back == BackToMenu::Screen::Unknown || back == BackToMenu::Screen::MainMenu;
    m_backButtonImage->sprite = home ? m_backButtonSpriteHome : m_backButtonSpriteCross;

    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    m_levelPacks = m_registry->GetCalendarLevelPacks(clock);
    m_todayLevel = m_registry->GetTodayLevel(clock);
    const auto thisMonth = std::find_if(m_levelPacks.begin(), m_levelPacks.end(),
                                        [&](const LevelPackDescription& pack) { return pack.IsToday(clock); });
    // Without a pack for the current month this equals the number of packs, which is the index of
    // the coming-soon page.
    m_thisMonthPackIndex = static_cast<int>(thisMonth - m_levelPacks.begin());
    m_initialPackIndex = ChooseInitialPackIndex(clock);

    std::vector<OldYearInfo> years;
    if (!m_levelPacks.empty()) {
        for (const OldYearInfo& year :
             FetchYearStats(*m_registry, m_player->GetProgress(), m_levelPacks.front().packDate())) {
            // Years without a star get no page, so the number of year pages depends on the
            // player's progress.
            if (year.starsCollected > 0) {
                years.push_back(year);
            }
        }
    }
    // Copied before the list is moved away below. The order in which arguments are evaluated is
    // not fixed, so the size has to come from the copy and not from `years`.
    m_oldYears = years;
    // The opening page is the pack index shifted by the year pages: with 2 years and pack index 5,
    // the list opens at page 7.
    m_calendarsList->Initialize(std::move(years), m_levelPacks,
                                static_cast<int>(m_oldYears->size()) + m_initialPackIndex, *m_player, clock);

    // Comes before the sequence starts, since it switches off the blockers that a sequence relies
    // on.
    ResetInteractionAndAnimations();
    if (const auto& restored = settings().streakRestoredAnimationData) {
        m_sequence = Run(RunAppearanceStreakRestoredAnimation(*restored));
    } else {
        m_sequence = Run(RunAppearanceAnimation());
    }

    auto& controller = Services::Get<OrvaneController>();
    controller.SetOrvaneUIButtonVisible(false);
    Log::Info("[AccessRequests] CalendarMenuController::LoginIfNecessary");
    controller.LoginIfNecessary();

    m_monthlyContext->menuMusicAudioClip().SetUpdatesEnabled(true);
    if (m_visualsConfig->switchInCalendarOnEnter) {
        // An index equal to the number of packs stands for the coming-soon page, which has no pack
        // to take visuals from.
        if (m_initialPackIndex < static_cast<int>(m_levelPacks.size())) {
            m_monthlyContext->SetActiveVisuals(m_levelPacks[m_initialPackIndex]);
        } else {
            m_monthlyContext->SetActiveVisuals(m_registry->comingSoonVisuals);
        }
    }
    if (auto* dust = Services::TryGet<DustParticlesEffect>()) {
        dust->StartEffect();
    }
    if (auto* shadow = Services::TryGet<ScreenShadowEffect>()) {
        shadow->StartEffect();
    }
    // Statistics are offered only while the clock is protected, and the indicators are set up only
    // in that case.
    m_statisticsButton->SetActive(clock.isProtected());
    if (clock.isProtected()) {
        m_statisticsButtonIndicators->Init(*m_player, *m_registry, clock);
    }
    ScreenshotProducer::ClearCache();
}

// Matches by IsSame, as packs from settings or the registry are separate objects. Empty when the
// pack is not among the calendar's packs.
std::optional<int> CalendarMenuController::IndexOf(const LevelPackDescription& pack) const {
    const auto found = std::find_if(m_levelPacks.begin(), m_levelPacks.end(),
                                    [&](const LevelPackDescription& each) { return each.IsSame(pack); });
    if (found == m_levelPacks.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - m_levelPacks.begin());
}

// Coming soon wins, then the last recorded pack if the calendar still has it, then the current
// month. The result may equal the number of packs, so check it before indexing.
int CalendarMenuController::DefaultPackIndex() const {
    if (m_menu->CalendarShowComingSoon()) {
        return static_cast<int>(m_levelPacks.size());
    }
    if (const auto& shown = m_menu->CalendarPackToShow()) {
        if (const auto index = IndexOf(*shown)) {
            return *index;
        }
    }
    return m_thisMonthPackIndex;
}

// Tries the pack asked for by the settings, then the month whose rewards are to be shown, then the
// remembered pack, then the default. Only a month chosen for its rewards is written back as
// remembered. Runs after m_levelPacks, m_todayLevel and m_thisMonthPackIndex are set, as it reads
// all three.
int CalendarMenuController::ChooseInitialPackIndex(const ProtectedTime& clock) {
    const int packs = static_cast<int>(m_levelPacks.size());
    std::optional<int> requested;
    bool remember = false;
    if (settings().desiredPack) {
        requested = IndexOf(*settings().desiredPack);
    } else if (settings().starAnimationLevel && settings().starAnimationLevel->isValid()) {
        requested = IndexOf(settings().starAnimationLevel->levelPack());
        remember = true;
    }
    if (!requested && settings().streakRestoredAnimationData) {
        // On the first of a month the restored streak belongs to the month before: with this month
        // at 7 the page is 6. At index 0 there is no earlier pack, so it stays at 0.
        requested = m_todayLevel.levelDate().Day() == 1 ? std::max(0, m_thisMonthPackIndex - 1) : m_thisMonthPackIndex;
        remember = true;
    }

    int index = 0;
    // The bound matters when no pack is current: m_thisMonthPackIndex then equals `packs` and
    // would index past the end.
    if (requested && *requested < packs) {
        index = *requested;
        if (remember) {
            RememberLevelPack(*m_player, *m_registry, m_levelPacks[index]);
        }
    } else {
        // This index counts in the registry, not in m_levelPacks, so it is turned into a pack
        // first and then looked up. A negative value means nothing to look up.
        const int remembered = m_player->GetProgress().rememberedLevelPackIndex;
        std::optional<int> found;
        if (remembered >= 0) {
            const LevelPackDescription pack = m_registry->GetLevelPackDescription(remembered);
            if (pack.isValid()) {
                found = IndexOf(pack);
            }
        }
        index = found ? *found : DefaultPackIndex();
    }
    // Has to precede the clamp, whose upper bound would be -1, below the lower one, and that is
    // undefined for std::clamp.
    if (packs == 0) {
        return 0;
    }
    index = std::clamp(index, 0, packs - 1);
    // A locked month gives way to the default, which is not clamped again. The result can
    // therefore equal `packs`, and OnStart tests for that before indexing.
    if (!m_levelPacks[index].IsUnlocked(clock)) {
        index = DefaultPackIndex();
    }
    return index;
}

// Saves only when the index changes, and returns whether it did. The index is the registry's,
// matching how ChooseInitialPackIndex reads it back.
bool CalendarMenuController::RememberLevelPack(PlayerProgress& player, const LevelPackRegistry& registry,
                                               const LevelPackDescription& pack) {
    const int index = registry.LevelPackIndex(pack.packDate());
    GameProgress& progress = player.GetProgress();
    if (index == progress.rememberedLevelPackIndex) {
        return false;
    }
    progress.rememberedLevelPackIndex = index;
    player.CommitProgress();
    return true;
}

// The position is fractional while the list moves, so this gives the nearest page: 3.6 counts as
// page 4.
int CalendarMenuController::pageInView() const {
    return RoundToInt(m_calendarsList->position());
}

CalendarItem* CalendarMenuController::currentCalendar() const {
    return m_calendarsList->selectedCalendar();
}

// Asks for page 0 while m_oldYears is unset, that is, until OnStart has built the pages.
CalendarItem* CalendarMenuController::initialPackCalendar() const {
    const int years = m_oldYears ? static_cast<int>(m_oldYears->size()) : 0;
    return m_calendarsList->GetViewAtPosition(m_oldYears ? years + m_initialPackIndex : 0);
}

void CalendarMenuController::OnLevelSelected(const LevelDescription& level) {
    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    // Today's level needs a protected clock, because only then is "today" relied on. Earlier
    // unlocked levels open without one.
    if (!level.isValid() || !level.IsUnlocked(clock) || (level.IsToday(clock) && !clock.isProtected())) {
        return;
    }
    m_monthlyContext->SetActiveVisuals(level.levelPack());
    // Loading starts before the exit clip and the transition, so it runs while they play.
    Services::Get<LevelLoader>().LoadAsync(level.levelTemplateName());
    m_levelStartFeedback->Play();
    static_cast<void>(m_animationHelper->PlayDisappearance());  // the transition waits for the next scene instead
    // Makes the calendar open at this month next time, unless the settings ask for another.
    RememberLevelPack(*m_player, *m_registry, level.levelPack());
    m_fullscreenTransition->Launch<GameSceneController>(
        GameSceneSettings::ForCalendarLevel(level, BackToMenu::Screen::Calendar, "Calendar"),
        {.waitForEverythingLoaded = true});
}

void CalendarMenuController::OnPlayNextLevelPressed() {
    // Goes through OnLevelSelected, so the same checks apply and an invalid next level does
    // nothing.
    ActOnceRewardsShown([this] { OnLevelSelected(Services::Get<ShuffledLevels>().SelectNextLevel()); });
}

void CalendarMenuController::OnCloseButtonPressed() {
    ActOnceRewardsShown([this] { GoBack(); });
}

// The active speed-up blocker is the sign that rewards are still being shown. Only one action is
// kept, so a later press replaces an earlier one.
void CalendarMenuController::ActOnceRewardsShown(std::function<void()> action) {
    if (m_speedUpTouchBlocker->IsActive()) {
        m_afterRewards = std::move(action);
    } else {
        action();
    }
}

void CalendarMenuController::OnUpdate() {
    if (!m_afterRewards) {
        return;
    }
    // Kept for a frame after the sequence ends, which stops it when it leaves.
    if (m_speedUpTouchBlocker->IsActive()) {
        // Repeated each frame for as long as an action is waiting and the blocker is active.
        m_speedUpTouchBlocker->Get<ChangeTimeScaleOnClick>()->Hold();
    } else {
        // The member is emptied before the call, so the action runs once, and it may itself store
        // a new one without losing it.
        std::exchange(m_afterRewards, {})();
    }
}

void CalendarMenuController::OnMonthChangedPressed(int indexChange) {
    // Turning the page abandons a running reward sequence, and the reset then clears the blockers
    // it may have left active.
    StopRoutines();
    ResetInteractionAndAnimations();
    const int years = m_oldYears ? static_cast<int>(m_oldYears->size()) : 0;
    const int packs = static_cast<int>(m_levelPacks.size());
    const int target = pageInView() + indexChange;
    // The upper limit is inclusive because of the coming-soon page. With 2 years and 14 packs,
    // pages 0 to 16 are valid.
    if (target < 0 || target > years + packs) {
        return;
    }
    RecordPage(target);
    m_calendarsList->SnapTo(target);
    m_animationHelper->PlaySwitch(indexChange > 0);
    // Covers all tracked boards, as an open tooltip would otherwise stay behind while its page
    // slides away.
    for (TooltipBoard& board : ObjectTracker::Get<TooltipBoard>()) {
        board.HideAllTooltips();
    }
}

// Coming soon is recorded as an invalid pack with the flag set. A year page has no pack and
// records the first one: with 2 years, page 0 gives -2, raised to 0.
void CalendarMenuController::RecordPage(int page) const {
    const int years = m_oldYears ? static_cast<int>(m_oldYears->size()) : 0;
    if (page - years >= static_cast<int>(m_levelPacks.size())) {
        m_menu->OnPackSelected(LevelPackDescription::invalid(), true);
    } else if (!m_levelPacks.empty()) {
        m_menu->OnPackSelected(m_levelPacks[std::max(0, page - years)], false);
    }
}

void CalendarMenuController::OnSelectedIndexChanged(int index) {
    // A swipe settles here without passing the arrows, and going back to the collection reopens what was recorded.
    RecordPage(index);
    const int years = m_oldYears ? static_cast<int>(m_oldYears->size()) : 0;
    // Year pages are left out because their pack index would be negative, and SwitchVisualsToPage
    // does not check for that.
    if (index >= years && currentCalendar()) {
        SwitchVisualsToPage(index);
    }
    m_playingAnimation = false;
    ReportPageShown();
}

void CalendarMenuController::SwitchVisualsToPage(int index) const {
    if (!m_visualsConfig->switchInCalendarOnScrolling) {
        return;
    }
    // With 2 years, page 5 is pack 3. The caller guarantees that this is not negative.
    const int pack = index - static_cast<int>(m_oldYears ? m_oldYears->size() : 0);
    if (pack >= static_cast<int>(m_levelPacks.size())) {
        m_monthlyContext->SetActiveVisuals(m_registry->comingSoonVisuals, false);
    } else {
        m_monthlyContext->SetActiveVisuals(m_levelPacks[pack], false);
    }
}

// Reports the page in view under a name built from its kind: the year, the month or coming soon.
// Does nothing when no analytics service is registered.
void CalendarMenuController::ReportPageShown() const {
    auto* analytics = Services::TryGet<Analytics>();
    if (!analytics) {
        return;
    }
    const int page = pageInView();
    const int years = m_oldYears ? static_cast<int>(m_oldYears->size()) : 0;
    if (page < years) {
        // A page below `years` implies that m_oldYears is set, so it can be read without a check.
        analytics->OnScreenShown(fmt::format("Calendar_CompletedYear{}", (*m_oldYears)[page].year));
    } else if (page - years < static_cast<int>(m_levelPacks.size())) {
        const DateTime first = m_levelPacks[page - years].packDate();
        // Padded to fixed widths, so March 2024 becomes "Calendar_03-2024".
        analytics->OnScreenShown(fmt::format("Calendar_{:02}-{:04}", first.Month(), first.Year()));
    } else {
        analytics->OnScreenShown("Calendar_ComingSoon");
    }
}

void CalendarMenuController::OnCollectionItemPressed(const LevelPackDescription& levelPack) {
    ApplyTransition([levelPack] {
        Scenes::SwitchTo<CollectionMenuController>(
            {.selectedPack = levelPack, .backToMenuScreen = BackToMenu::Screen::Calendar});
    });
}

void CalendarMenuController::OnStatisticsPressed() {
    ActOnceRewardsShown([this] { OpenStatistics(); });
}

// Hands over the pack of the page in view, so the way back can return to it. If the list has no
// view there, the opening pack serves, and on coming soon none is passed.
void CalendarMenuController::OpenStatistics() {
    std::optional<LevelPackDescription> pack;
    if (const CalendarItem* page = m_calendarsList->GetViewAtPosition(pageInView())) {
        pack = page->pack();
    } else if (m_initialPackIndex < static_cast<int>(m_levelPacks.size())) {
        pack = m_levelPacks[m_initialPackIndex];
    }
    ApplyTransition([pack] { Scenes::SwitchTo<StatisticsMenuController>({.backToPack = pack}); });
}

void CalendarMenuController::GoBack() {
    switch (settings().backToMenuScreen) {
        case BackToMenu::Screen::Unknown:
        case BackToMenu::Screen::MainMenu:
            ApplyTransition([] {
                const MainMenuSettings menu{.readyForRateMe = true};
                // A pending notifications prompt comes in between and carries the same menu
                // settings along.
                if (const auto prompt =
                        PendingNotificationsPrompt::ShouldShow(Services::Get<ProtectedTime>().UtcNow())) {
                    Scenes::SwitchTo<NotificationsPromptController>({.promptType = *prompt, .mainMenuSettings = menu});
                } else {
                    Scenes::SwitchTo<MainMenuController>(menu);
                }
            });
            return;
        // Switches directly, without the exit clip that ApplyTransition would play.
        case BackToMenu::Screen::Collections: {
            CollectionMenuSettings collection;
            collection.selectedPack = m_menu->CalendarPackToShow();
            Scenes::SwitchTo<CollectionMenuController>(std::move(collection));
            return;
        }
        default:
            throw std::out_of_range("The calendar leads back to the main menu or the collection only.");
    }
}

// Leaves the screen by running `action`, which is expected to switch scenes, while the exit clip
// plays. The order matters: activation is blocked before the switch begins, so the new scene
// cannot appear until AllowActivationOnceGone permits it.
void CalendarMenuController::ApplyTransition(std::function<void()> action) {
    StopRoutines();
    ResetInteractionAndAnimations();
    m_playingAnimation = true;
    Scenes::SetAllowSceneActivation(false);
    action();
    // Not kept in m_sequence, where StopRoutines could drop it and leave scene activation switched
    // off.
    RunUntilDestroyed(AllowActivationOnceGone());
}

Task<> CalendarMenuController::AllowActivationOnceGone() {
    co_await m_animationHelper->PlayDisappearance();
    Scenes::SetAllowSceneActivation(true);
}

void CalendarMenuController::StopRoutines() {
    m_sequence = {};
}

// Puts the screen back into its idle state. Call it after StopRoutines, or a running sequence
// could switch things on again. Switching off the speed-up blocker also releases an action waiting
// in m_afterRewards at the next OnUpdate.
void CalendarMenuController::ResetInteractionAndAnimations() {
    m_playingAnimation = false;
    if (m_touchBlocker) {
        m_touchBlocker->SetActive(false);
    }
    if (m_speedUpTouchBlocker) {
        m_speedUpTouchBlocker->SetActive(false);
    }
    m_flyingParticlesStars->Clear();
}

void CalendarMenuController::OnCalendarSwitched() {
    m_playingAnimation = false;
    ReportPageShown();
}

// On return to the app, compares today's level with the one found in OnStart. If the day has
// changed meanwhile, the packs and pages built there are out of date, so the main menu opens
// instead.
void CalendarMenuController::OnApplicationPause(bool paused) {
    if (paused || !m_todayLevel.isValid()) {
        return;
    }
    if (!m_registry->GetTodayLevel(Services::Get<ProtectedTime>()).IsSame(m_todayLevel)) {
        Scenes::SwitchTo<MainMenuController>();
    }
}

// First half of the bonus reveal: hides the elements that ShowCalendarDaysBigBonusAnimation later
// brings in. Both act on the selected page, and do nothing when it has no month.
void CalendarMenuController::PrepareForCalendarDaysBigBonusAnimation() {
    const CalendarItem* page = currentCalendar();
    if (!page || !page->month()) {
        return;
    }
    for (const auto& day : page->month()->validDays()) {
        day->HideBigBonusElements();
    }
}

void CalendarMenuController::ShowCalendarDaysBigBonusAnimation() {
    const CalendarItem* page = currentCalendar();
    if (!page || !page->month()) {
        return;
    }
    const CalendarMonthContent& month = *page->month();
    for (const auto& day : month.validDays()) {
        day->ShowBigBonusElementsAnimated();
    }
    // One sound for the whole month, and only if it has a holiday among its days.
    if (!month.validDays().empty() && month.holidayCount() > 0 && m_monthHolidayFeedback) {
        m_monthHolidayFeedback->Play();
    }
}

// Also cancels a staggered reveal on that page, so no ribbon appears afterwards.
void CalendarMenuController::HideAllBookmarksInstant() {
    if (const CalendarItem* page = currentCalendar()) {
        page->bookmarks().Hide();
    }
}

void CalendarMenuController::SetBottomButtonsVisibility(bool visible) {
    m_bottomButtonsRoot->SetActive(visible);
}

}  // namespace Tandwick
