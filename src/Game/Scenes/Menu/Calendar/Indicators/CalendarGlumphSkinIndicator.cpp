/*
 * Shows a month's star count against the next unlock and previews the item to be won. Init sets
 * everything at once from an unlock status, and ReInit repeats it with a fresh status for the same
 * month. AnimateStarsCounter starts a coroutine that steps the number up over several frames, and
 * each step goes through SetStarsCount, which keeps bar and text together. The appearance and
 * disappearance tasks let a caller wait for their clips.
 */
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/ProgressBar.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Scenes/Menu/Calendar/Indicators/SkinSlotPreviewUi.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarGlumphSkinIndicator);

namespace {

constexpr float kShortestCount = 0.001f;
/// So many stars or more take the longest count.
constexpr float kStarsForLongestCount = 10;

}  // namespace

void CalendarGlumphSkinIndicator::OnCreate() {
    ObjectTracker::Track(*this);
}

void CalendarGlumphSkinIndicator::Init(const LevelPackDescription& levelPack,
                                       const CollectionUnlockStatus& unlockStatus) {
    // Kept for ReInit and for the press signal, which both need the month later.
    m_levelPack = levelPack;
    SetStarsCount(unlockStatus.starProgressBarCurrent, unlockStatus.starProgressBarRequired, true);
    const LevelSeasonalVisuals& visuals = *levelPack.levelPack().seasonalVisuals;
    m_glumphBackgroundPanel->color = visuals.calendarPreviewPanelColor;
    for (const auto& glumph : m_glumphAnimations) {
        const std::string& outfit = visuals.glumphSkin.value;
        // A month's outfit may be absent from a given skeleton, which then wears the default skin.
        glumph->SetSkin(glumph->HasSkin(outfit) ? outfit : m_defaultGlumphSkin);
    }

    // The front of the sorted list is the next slot to win. Once nothing is left to win, the last
    // unlocked slot stays on show; back() needs that list to hold an entry.
    const CollectionUnlockStatus::SlotStatus& slot = unlockStatus.slotsYetToUnlockSorted.empty()
                                                         ? unlockStatus.slotsUnlocked.back()
                                                         : unlockStatus.slotsYetToUnlockSorted.front();
    // A punch may still be running from a count. It has to be stopped before the scale is reset,
    // or it would go on changing the scale afterwards.
    Tweens::Kill(m_skinsPreview->Object());
    m_skinsPreview->Object().SetLocalScale(1.0f);
    m_skinsPreview->Init(levelPack, slot.type);
    m_bottomText->SetIdentifier(GetBottomStringId(slot.type));
    m_animation->SetAndAutoPlay(unlockStatus.shouldShowProgressBar() ? m_animationClipVisibleIdle
                                                                     : m_animationClipVisibleIdleNoBar);
}

void CalendarGlumphSkinIndicator::ReInit() {
    // Before the first Init there is no month to show, so the call does nothing.
    if (m_levelPack.isValid()) {
        Init(m_levelPack, CollectionUnlockStatus::Create(m_levelPack, Services::Get<PlayerProgress>().GetProgress(),
                                                         Services::Get<LevelPackRegistry>(),
                                                         Services::Get<ProtectedTime>().UtcNow()));
    }
}

TextId CalendarGlumphSkinIndicator::GetBottomStringId(CollectionUnlockStatus::SlotType slotType) {
    using SlotType = CollectionUnlockStatus::SlotType;
    switch (slotType) {
        case SlotType::GlumphOutfit:
            return "CALENDAR_GOAL_VISUALS_DESCRIPTION";
        case SlotType::GlumphSeat:
            return "CALENDAR_GOAL_VISUALS_DESCRIPTION_SEAT";
        case SlotType::GlumphAccessory:
            return "CALENDAR_GOAL_VISUALS_DESCRIPTION_ACCESSORY";
        case SlotType::Rope:
            return "CALENDAR_GOAL_VISUALS_DESCRIPTION_ROPE";
        case SlotType::Candy:
            return "CALENDAR_GOAL_VISUALS_DESCRIPTION_CANDY";
        case SlotType::Hook:
            return "CALENDAR_GOAL_VISUALS_DESCRIPTION_HOOK";
    }
    // Reached only by a value outside the enumerators above, such as a bad cast.
    throw std::out_of_range("slotType");
}

void CalendarGlumphSkinIndicator::SetStarsCount(int currentStarsCount, int maxStarsCount, bool instant) {
    // A maximum below 1 gives an empty bar instead of a division by zero. Only the bar is limited:
    // 12 of 10 fills it completely, but the text still reads "12/10".
    const float ratio = maxStarsCount < 1 ? 0.0f : static_cast<float>(currentStarsCount) / maxStarsCount;
    const float share = ratio < 0 ? 0.0f : std::min(ratio, 1.0f);
    if (instant) {
        m_starsProgressBar->SetShare(share);
    } else {
        // Steps can follow each other faster than a punch lasts, so each starts again from normal
        // size and the scale can't build up.
        Tweens::Kill(m_skinsPreview->Object());
        m_skinsPreview->Object().SetLocalScale(1.0f);
        Tweens::PunchScale(m_skinsPreview->Object(), Vec3(0.1f), 0.1f, 10, 1);
        m_starsProgressBar->AnimateTo(share);
        m_starsProgressBar->Bump();
    }
    m_starsProgressText->text = fmt::format("{}/{}", currentStarsCount, maxStarsCount);
}

float CalendarGlumphSkinIndicator::GetStarsCounterAnimationDuration(int from, int to) const {
    // With the default bounds of 0.5 and 1.5, five stars take 1 second, and ten or more take 1.5.
    // The direction of the count doesn't matter.
    const float share = std::clamp(std::abs(to - from) / kStarsForLongestCount, 0.0f, 1.0f);
    return m_starAnimationDurationMin + share * (m_starAnimationDurationMax - m_starAnimationDurationMin);
}

void CalendarGlumphSkinIndicator::AnimateStarsCounter(int from, int to, int max) {
    m_counting = Run(CountStars(from, to, max, GetStarsCounterAnimationDuration(from, to)));
}

Task<> CalendarGlumphSkinIndicator::CountStars(int from, int to, int max, float duration) {
    SetStarsCount(from, max, false);
    float elapsed = 0;
    int shown = from;
    if (duration < kShortestCount) {
        co_return;
    }
    m_starFillingIconAnimator->SetBool("Increase", true);
    while (true) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Rounded down, so a rising count shows a star only once it is fully reached: from 3 to 6,
        // halfway gives 4.5 and shows 4.
        const int value = static_cast<int>(std::floor(from + (to - from) * t));
        // Most frames change nothing and are skipped. After a long frame the value may jump by
        // several stars, and the effect then plays once for the whole jump.
        if (value != shown) {
            m_onStarGainedEffect->Play();
            shown = value;
            SetStarsCount(value, max, false);
        }
        // The time is clamped to the full duration by now, so the step above has normally reached
        // the target. The inner check catches a value that float rounding left short.
        if (elapsed > duration) {
            if (to != shown) {
                m_onStarGainedEffect->Play();
                SetStarsCount(to, max, false);
            }
            m_starFillingIconAnimator->SetBool("Increase", false);
            co_return;
        }
        co_await EndOfFrame();
        elapsed += Time::Delta();
    }
}

Task<> CalendarGlumphSkinIndicator::PlayAppearance(bool withProgressBar) {
    return Play(withProgressBar ? m_animationClipAppearance : m_animationClipAppearanceNoBar);
}

Task<> CalendarGlumphSkinIndicator::PlayDisappearance() {
    return Play(m_animationClipDisappearance);
}

// The clip is taken by value, so the coroutine holds its own copy while it is suspended.
Task<> CalendarGlumphSkinIndicator::Play(Asset<Clip> clip) {
    co_await m_animation->Play(clip).Elapsed();
}

void CalendarGlumphSkinIndicator::OnIndicatorPressed() {
    onCollectionItemPressed.Emit(m_levelPack);
}

}  // namespace Tandwick
