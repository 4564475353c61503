/*
 * Fills one day's card from a level, the player's progress and the clock, and keeps it true while
 * it is shown. Init sets up the whole card. The late update then compares the clock with the two
 * answers the card last showed, locked and today, and runs Init again when either has changed, or
 * else only moves the countdown on. The miniature goes its own way: it is built within Init if its
 * level is loaded already and in a later frame otherwise, with one flag that lets it be built once
 * for each Init.
 */
#include "Game/Scenes/Menu/MainMenu/LevelPreview.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Leaderboards/LevelGlobalStats.h"
#include "Game/Scenes/Menu/MainMenu/LevelDifficulty/LevelPreviewDifficultyIndicator.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/MoreLocalization/LocalizedDayOfWeekComponent.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/LevelPreviewElements.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreviewBonus.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreviewEffects.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransition.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelPreview);

void LevelPreview::OnCreate() {
    m_loader = Services::Get<LevelLoader>();
    ObjectTracker::Track(*this);
}

void LevelPreview::OnEnable() {
    // The counter keeps no copy of the record but looks it up at each call, so running it again is
    // enough to show the stars of a loaded save.
    EventBus::Listen<OnCloudSaveLoaded>(*this, &LevelPreview::UpdateStarsCounter);
}

// Runs again from OnLateUpdate with m_description itself as the level, so each step has to
// overwrite what an earlier run left on the card. The order matters: ShowDailyExtras reads
// m_isToday, and UpdateStarsCounter reads m_shownAsLocked, which ShowLock sets.
void LevelPreview::Init(const LevelDescription& level, PlayerProgress& player, const ProtectedTime& clock) {
    m_description = level;
    m_player = &player;
    m_isToday = level.IsToday(clock);
    ShowDate();
    ShowDailyExtras(clock.UtcNow());
    ShowLock(clock);
    m_doodlesVisuals->Init(level);
    // Has to be raised before the call below, since InitializeElementsPreview returns at once
    // while the flag is down.
    m_shouldLazyLoadLevel = true;
    if (level.isValid() && m_loader->IsLoaded(level.levelTemplateName())) {
        InitializeElementsPreview(level.levelTemplateSync());
    }
    UpdateStarsCounter();
}

void LevelPreview::ShowDate() {
    // A practice level shows a title and a number in place of a date. They are written straight
    // into the texts of the same objects, so the two components that put dates there are switched
    // off.
    m_dayOfWeek->SetEnabled(!m_description.isPractice());
    m_date->SetEnabled(!m_description.isPractice());
    if (m_description.isPractice()) {
        m_dayOfWeek->Object().Get<Text>()->text = Localization::GetTranslation("PRACTICE_LEVEL_TITLE");
        // The index counts from zero: level index 0 reads as number 1.
        m_date->Object().Get<Text>()->text =
            Localization::Format("PRACTICE_LEVEL_NUMBER", m_description.levelIndex() + 1);
    } else {
        m_dayOfWeek->SetDayOfWeek(m_description.levelDate().DayOfWeek());
        m_date->SetDate(m_description.levelDate());
    }
}

void LevelPreview::ShowDailyExtras(DateTime now) {
    m_bonusContainer->Initialize(m_isToday ? Services::Get<DailyBonuses>().GetBonusInfo(m_description.levelDate())
                                           : nullptr);
    // Cleared on every run, because a card stops being today's when the day turns, and nothing
    // else here would then take the old difficulty away.
    m_difficultyIndicator->DisableAll();
    if (m_isToday) {
        m_difficultyIndicator->Initialize(m_description, *m_player);
    }
    // A card may come without global statistics.
    if (!m_globalStats) {
        return;
    }
    if (m_isToday) {
        m_globalStats->Initialize(m_description, *m_player, now);
    } else if (m_globalStats->isShown()) {
        m_globalStats->HideGlobalStatsView();
    }
}

void LevelPreview::ShowLock(const ProtectedTime& clock) {
    // Kept as what the card shows now, not as what the clock says: OnLateUpdate finds a change by
    // comparing the two.
    m_shownAsLocked = !m_description.IsUnlocked(clock);
    m_lockedLevelOverlay->SetActive(m_shownAsLocked);
    m_pressHandler->SetActive(!m_shownAsLocked);
    // Stored together with the text made from it, so that UpdateCountdown can tell when the text
    // is out of date.
    m_lockedLevelTimeLeft = m_description.levelDate() - clock.UtcNow();
    m_lockedLevelTimerText->text = m_shownAsLocked ? GetLevelUnlockTimerText(m_lockedLevelTimeLeft) : "";
}

std::string LevelPreview::GetLevelUnlockTimerText(TimeSpan timeLeft) const {
    return Localization::GetTranslation(m_lockedLevelTextIdentifier) + '\n' +
           TimeSpanLocalization::ToLocalizedString(timeLeft);
}

void LevelPreview::UpdateStarsCounter() {
    const LevelRecord* record = m_player->GetProgress().TryGetLevelProgress(m_description.levelDate());
    // A day without a record, one not completed, and a locked one show no counter. The lock counts
    // even with a finished record, which a clock that steps back can leave on a locked card. With
    // 7 of 10 stars the text is "7/10".
    const bool isShown = record && record->any.completed && !m_shownAsLocked;
    m_starCounterContainer->SetActive(isShown);
    if (isShown) {
        const LevelRecord::Progress& best = record->any;
        m_levelCrownIndicator->SetActive(best.crownCollected());
        m_starCounterText->text = fmt::format("{0}/{1}", best.starsCollected, best.starsTotal);
        m_starCounterForeground->color =
            best.allStarsCollected() ? m_starCounterColorAllStars : m_starCounterColorNotAllStars;
    }
}

void LevelPreview::OnLateUpdate() {
    TryLazyLoadLevel();
    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    // Both flags equal means that card and clock disagree, as one says unlocked and the other
    // locked. If the level is unlocked now (true) and the card is still shown as locked (true),
    // Init runs; unlocked and not shown as locked (true, false) is the settled state.
    const bool isUnlocked = m_description.IsUnlocked(clock);
    // A trusted time that steps back locks again a card that was open.
    if (isUnlocked == m_shownAsLocked || m_description.IsToday(clock) != m_isToday) {
        Init(m_description, *m_player, clock);
    } else if (!isUnlocked) {
        UpdateCountdown(clock);
    }
}

void LevelPreview::UpdateCountdown(const ProtectedTime& clock) {
    const TimeSpan timeLeft = m_description.levelDate() - clock.UtcNow();
    // The text is put together and localised again only when the seconds change, not in every
    // frame.
    if (timeLeft.Seconds() != m_lockedLevelTimeLeft.Seconds()) {
        m_lockedLevelTimeLeft = timeLeft;
        m_lockedLevelTimerText->text = GetLevelUnlockTimerText(timeLeft);
    }
}

void LevelPreview::TryLazyLoadLevel() {
    const bool isDue = m_shouldLazyLoadLevel && m_description.isValid();
    // Set in every frame, so it goes out by itself in the frame after the miniature was built. A
    // locked card loads its level too, but without showing that it waits.
    m_loadingIndicator->SetActive(isDue && !m_shownAsLocked);
    if (!isDue) {
        return;
    }
    if (m_loader->IsLoaded(m_description.levelTemplateName())) {
        InitializeElementsPreview(m_description.levelTemplateSync());
    } else if (!ObjectTracker::Exists<FullscreenTransition>() && !m_loader->isLoadingSomething()) {
        // A load begins only when no fullscreen transition exists and the loader reports no other
        // load, so the cards of a row take turns. A card that is held back tries again in the next
        // frame, as its flag stays up.
        const auto loading = m_description.levelTemplateAsync();
        // A load that is done already is used at once; only an unfinished one is left to the
        // signal.
        loading->isDone ? InitializeElementsPreview(loading->value)
                        : loading->onLoadingCompleted.Connect(*this, &LevelPreview::InitializeElementsPreview);
    }
}

void LevelPreview::InitializeElementsPreview(const Template<LevelInfo>& level) {
    // Init, the late update and the loading signal can all lead here for one and the same level.
    // The exchange lowers the flag as it reads it, so the first to come builds the miniature and
    // the others return.
    if (!std::exchange(m_shouldLazyLoadLevel, false)) {
        return;
    }
    // A level that does not load leaves its card without a miniature.
    level ? m_elementsContainer->Init(level, m_isToday) : m_elementsContainer->Clear();
    // The miniature's parts were not there when the card last gained or lost focus, so the
    // remembered state is applied once more. The gradient likewise depends on the level just put
    // in.
    m_levelPreviewEffects->OnElementFocused(m_isFocused);
    UpdateTopGradientVisibility();
}

void LevelPreview::UpdateTopGradientVisibility() {
    // The generation parameters are read only once a level is selected; without one the gradient
    // stays visible.
    const bool isHidden =
        m_elementsContainer->IsLevelSelected() && m_elementsContainer->generationParameters().hideTopGradient;
    for (const Ref<SceneObject>& gradient : m_topGradient) {
        gradient->SetActive(!isHidden);
    }
}

void LevelPreview::OnElementFocused(bool value) {
    // Remembered for a miniature that is built after the focus has come.
    m_isFocused = value;
    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    // Sent for losing focus as well as for gaining it, while the steps below run only when a valid
    // level gains it.
    onFocused.Emit(value, m_description.isValid() && m_description.IsToday(clock));
    if (value && m_description.isValid()) {
        Services::Get<Analytics>().OnScreenShown(ScreenName(clock));
        EventBus::Post(LevelPreviewFocusedEvent{m_description});
        Services::Get<MenuContext>().OnLevelSelected(m_description);
    }
}

std::string LevelPreview::ScreenName(const ProtectedTime& clock) const {
    if (m_description.IsToday(clock)) {
        return "MainMenu_Today";
    }
    // Yesterday is recognised by its next level being today's. If today is the 5th, the 4th leads
    // to the 5th and is yesterday, while the 3rd leads to the 4th and is an old level. A level
    // with no next one counts as old.
    const auto next = m_description.TryGetNextLevel();
    return next && next->IsToday(clock) ? "MainMenu_Yesterday" : "MainMenu_OldLevel";
}

}  // namespace Tandwick
