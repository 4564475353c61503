/*
 * Runs one reusable calendar page. Init fills the header and bookmarks and opens either the
 * preview or, for an always loaded page, the month. Focus then moves the page between the two, and
 * the month's grid is taken from the shared pool when first needed. Presses in the grid are passed
 * on as the page's own signals. Deinit returns the grid and clears the state, and has to run
 * before the page is set up for another month, or the old state would block the new one.
 */
#include "Game/Scenes/Menu/Calendar/Month/CalendarItem.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarks.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"
#include "Game/Scenes/Menu/Calendar/Indicators/HintsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Indicators/ShieldsIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarComponentsPool.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarHeader.h"
#include "Game/Scenes/Menu/Calendar/Month/CalendarMonthContent.h"
#include "Game/Scenes/Menu/Calendar/Month/OffsetGroup.h"
#include "Game/Scenes/Menu/Calendar/Previews/CalendarPreview.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarItem);

namespace {

constexpr float kPreviewFadeSeconds = 0.5f;
constexpr float kPreviewFadeDelay = 0.2f;

}  // namespace

void CalendarItem::OnCreate() {
    m_preview->PlayButtonClickedEvent.Connect(*this, &CalendarItem::OnPreviewPlayPressed);
}

void CalendarItem::OnPreviewPlayPressed() {
    if (m_pack.isValid()) {
        OnLevelPressedEvent.Emit(m_pack.GetFirstLevel());
    }
}

void CalendarItem::Init(const LevelPackDescription& levelPack, int bonusStars, bool back, bool forward,
                        bool alwaysLoaded, PlayerProgress& player, const ProtectedTime& clock) {
    // Stored before anything is shown, because LoadMonth and InitPreview both read the progress
    // through it.
    m_player = &player;
    ShowCountsOf(player);
    m_pack = levelPack;
    m_bonusStars = bonusStars;
    m_alwaysLoaded = alwaysLoaded;
    m_header->Init(levelPack.packDate(), back, forward);
    // Has to be off before ShowMonth below, which does nothing while this group is active.
    m_coomingSoonGroup->SetActive(false);
    m_indicatorsGroup->Set(false, true);
    m_bookmarks->ShowLevelBookmarks(levelPack);
    if (alwaysLoaded) {
        ShowMonth(true, clock);
    } else {
        ShowPreview(true, clock);
    }
}

void CalendarItem::InitAsComingSoon(const LevelPackDescription& lastLevelPack, PlayerProgress& player) {
    ShowCountsOf(player);
    m_pack = lastLevelPack;
    m_bonusStars = 0;
    m_alwaysLoaded = false;
    // The title is the month after the last pack, so a last pack of December gives January of the
    // next year. Only the way back is open.
    m_header->Init(lastLevelPack.packDate().AddMonths(1), true, false);
    // A fade still running from the page's earlier use would otherwise go on changing the alpha
    // set here.
    Tweens::Kill(m_previewGroup);
    m_previewGroup->interactable = false;
    m_previewGroup->blocksRaycasts = false;
    m_previewGroup->alpha = 0;
    m_indicatorsGroup->Set(false, true);
    m_bookmarks->SetPack(lastLevelPack);
    m_bookmarks->Hide();
    m_doodlesVisuals->Init(lastLevelPack);
    m_coomingSoonGroup->SetActive(true);
}

void CalendarItem::ShowCountsOf(PlayerProgress& player) {
    if (m_shieldsIndicator) {
        m_shieldsIndicator->Init(player);
    }
    if (m_hintsIndicator) {
        m_hintsIndicator->Init(player);
    }
}

void CalendarItem::ShowMonth(bool immediate, const ProtectedTime& clock) {
    const auto previewType = m_preview->CurrentType();
    const bool previewLocksGrid =
        previewType == CalendarPreview::Type::Play || previewType == CalendarPreview::Type::Future;
    // Leaving early keeps the state as it was, so a page held back by its preview still counts as
    // showing the preview. A preview without a type matches neither of the two, which lets an
    // always loaded page through.
    if (m_coomingSoonGroup->IsActive() || previewLocksGrid || m_state == State::ShowingMonth) {
        return;
    }
    m_state = State::ShowingMonth;
    LoadMonth(clock);
    m_doodlesVisuals->Init(m_pack);
    FadePreview(false, immediate);
    // LoadMonth has attached a grid by now, in this call or an earlier one, so the animation plays
    // again each time the month comes back into view.
    for (const auto& day : m_month->validDays()) {
        day->ShowBigBonusElementsAnimated();
    }
}

void CalendarItem::ShowPreview(bool immediate, const ProtectedTime& clock) {
    if (m_state == State::ShowingPreview || m_alwaysLoaded) {
        return;
    }
    m_state = State::ShowingPreview;
    // The preview is set up once and kept until Deinit, so returning to it does not choose its
    // type again.
    if (!m_preview->CurrentType()) {
        InitPreview(clock);
    }
    FadePreview(true, immediate);
}

void CalendarItem::FadePreview(bool shown, bool immediate) {
    Tweens::Kill(m_previewGroup);
    // Input switches at once although the fade needs 0.7 seconds, 0.2 of delay and 0.5 of fading.
    // A preview on its way out thus no longer takes the taps meant for the grid.
    m_previewGroup->blocksRaycasts = shown;
    m_previewGroup->interactable = shown;
    if (immediate) {
        m_previewGroup->alpha = shown ? 1.0f : 0.0f;
        return;
    }
    Tweens::Fade(m_previewGroup, shown ? 1.0f : 0.0f, kPreviewFadeSeconds).SetDelay(kPreviewFadeDelay);
}

void CalendarItem::InitPreview(const ProtectedTime& clock) {
    const GameProgress& progress = m_player->GetProgress();
    // Stars is the one type of the three that lets ShowMonth open the grid. An unlocked pack for
    // which IsToday holds keeps it even with no level completed; another unlocked pack needs at
    // least one, or it gets Play.
    CalendarPreview::Type type = CalendarPreview::Type::Stars;
    if (!m_pack.IsUnlocked(clock)) {
        type = CalendarPreview::Type::Future;
    } else if (!m_pack.IsToday(clock) &&
               !GameProgressExtensions::HasCompletedAtLeastOneLevelInMonth(progress, m_pack.packDate())) {
        type = CalendarPreview::Type::Play;
    }
    m_preview->Init(m_pack, type, progress, clock.UtcNow());
}

void CalendarItem::LoadMonth(const ProtectedTime& clock) {
    // Sets the flag and tests its old value in one step, so further calls before Deinit take no
    // second grid from the pool.
    if (std::exchange(m_loaded, true)) {
        return;
    }
    m_month = ObjectTracker::GetAny<CalendarComponentsPool>()->months().Get();
    SceneObject& grid = m_month->Object();
    grid.SetParent(m_monthContentParent);
    // A pooled grid still has the transform of its last place, so it is fitted to the new parent
    // after the move.
    RectTransform& rect = grid.RequireRect();
    rect.Stretch();
    rect.SetOffsets(Vec2(0), Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));
    grid.SetLocalScale(1.0f);
    grid.SetLocalAngle(0);
    for (const auto& day : m_month->validDays()) {
        if (day) {
            day->HideBigBonusElements();
        }
    }
    m_month->Init(m_pack, m_bonusStars, m_player->GetProgress(), clock);
    // The subscriptions are kept so that Deinit can drop them before another page takes the same
    // grid.
    m_monthPressed =
        m_month->OnLevelPressed.Connect([this](const LevelDescription& level) { OnLevelPressedEvent.Emit(level); });
    m_collectionPressed = m_month->glumphSkinIndicator().onCollectionItemPressed.Connect(
        [this](const LevelPackDescription& pack) { OnCollectionItemPressedEvent.Emit(pack); });
}

void CalendarItem::SetFocused(bool focused, const ProtectedTime& clock) {
    // A page without a state, such as a coming soon page, takes neither branch and only moves its
    // indicators.
    if (focused && m_state == State::ShowingPreview) {
        ShowMonth(false, clock);
    } else if (!focused && m_state == State::ShowingMonth) {
        ShowPreview(false, clock);
    }
    SetShowingMore(focused);
}

void CalendarItem::SetShowingMore(bool shouldShowMore) {
    m_indicatorsGroup->Set(shouldShowMore, false);
}

void CalendarItem::Deinit() {
    m_loaded = false;
    m_state.reset();
    m_preview->Deinit();
    if (m_month) {
        m_monthPressed = {};
        m_collectionPressed = {};
        // The pool may already be gone, in which case the page just lets go of its reference.
        if (const auto pool = ObjectTracker::GetAny<CalendarComponentsPool>()) {
            pool->months().Release(m_month);
        }
        m_month = {};
    }
    // Comes last, when the page holds neither grid nor state, so a listener may set it up again at
    // once.
    onReleased.Emit();
}

}  // namespace Tandwick
