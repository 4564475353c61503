/*
 * Plays the half and full states of a calendar bookmark and opens its tooltips when pressed.
 * m_isUnlocked is the real state, while m_temporarilyFull marks a locked bookmark that is drawn
 * full for the time being. A press opens the bookmark, closes the others and shows the tooltips;
 * OnUpdate closes it again once no bookmark tooltip is left.
 */
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmark.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Text/Text.h"
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarBookmarkTooltips.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarBookmark);

namespace {

/// The label stays hidden for so many frames after a reveal starts.
constexpr int kInvisibleTextFrames = 5;

bool AnyBookmarkTooltipShown() {
    for (CalendarBookmarkTooltips& tooltips : ObjectTracker::Get<CalendarBookmarkTooltips>()) {
        if (tooltips.hasActiveTooltips()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CalendarBookmark::OnCreate() {
    ObjectTracker::Track(*this);
}

void CalendarBookmark::SetTextAlpha(float alpha) {
    m_text->color.a = alpha;
}

// Goes straight to the looping idle state, with no reveal, and shows the label.
void CalendarBookmark::SetVisibleAnimation(bool isUnlocked) {
    m_isUnlocked = isUnlocked;
    SetTextAlpha(1);
    m_skeletalAnimation->ClearTrack(0);
    m_skeletalAnimation->SetAnimation(0, isUnlocked ? m_animationIdleFullName : m_animationIdleHalfName, true);
}

// The task ends with the first animation queued here; the idle loop that follows it is not waited
// for.
Task<> CalendarBookmark::ShowUnlockAnimation(bool isUnlocked, bool appearAnimation) {
    m_isUnlocked = isUnlocked;
    const std::string& reveal = isUnlocked ? m_animationUnlockFullName : m_animationUnlockHalfName;
    // Without the reveal animation the bookmark's look and label stay as they are, though
    // m_isUnlocked has already changed.
    if (!m_skeletalAnimation->HasAnimation(reveal)) {
        co_await Seconds(0);
        co_return;
    }
    if (m_soundEffects) {
        m_soundEffects->Play();
    }
    m_skeletalAnimation->ClearTrack(0);
    Ending shown;
    // With appearAnimation the bookmark plays its reveal and then idles. Otherwise it plays the
    // half idle once, and goes on to the full idle only if unlocked.
    if (appearAnimation) {
        shown = m_skeletalAnimation->SetAnimation(0, reveal, false);
        m_skeletalAnimation->AddAnimation(0, isUnlocked ? m_animationIdleFullName : m_animationIdleHalfName, true);
    } else {
        shown = m_skeletalAnimation->SetAnimation(0, m_animationIdleHalfName, false);
        if (isUnlocked) {
            m_skeletalAnimation->AddAnimation(0, m_animationIdleFullName, true);
        }
    }
    SetTextAlpha(0);
    // OnUpdate counts this down from 5 and shows the label when it reaches 0, on the fifth update.
    m_invisibleTextSkipFrames = kInvisibleTextFrames;
    co_await shown.Elapsed();
}

void CalendarBookmark::ShowUnlockAnimationForTutorial() {
    static_cast<void>(ShowUnlockAnimation(true, false));
    // Set after the call, which writes true to m_isUnlocked: the bookmark looks full but still
    // counts as locked.
    m_isUnlocked = false;
    m_temporarilyFull = true;
    isTutorial = true;
}

// Does nothing for an unlocked bookmark, which is full already, or for one already opened, so
// repeated presses do not restart the animation.
void CalendarBookmark::MoveFromHalfToFullIfLocked() {
    if (m_isUnlocked || m_temporarilyFull) {
        return;
    }
    m_temporarilyFull = true;
    m_skeletalAnimation->ClearTrack(0);
    m_skeletalAnimation->SetAnimation(0, m_animationHalfToFullName, false);
    m_skeletalAnimation->AddAnimation(0, m_animationIdleFullName, true);
}

// Undoes only a temporary opening; an unlocked bookmark stays full.
void CalendarBookmark::MoveFromFullToHalfIfLocked() {
    if (m_isUnlocked || !m_temporarilyFull) {
        return;
    }
    m_temporarilyFull = false;
    m_skeletalAnimation->ClearTrack(0);
    m_skeletalAnimation->SetAnimation(0, m_animationFullToHalfName, false);
    m_skeletalAnimation->AddAnimation(0, m_animationIdleHalfName, true);
}

void CalendarBookmark::OnUpdate() {
    // In the tutorial the bookmark stays full even with no tooltip shown.
    if (!isTutorial && !AnyBookmarkTooltipShown()) {
        MoveFromFullToHalfIfLocked();
    }
    // The first test stops the countdown at 0, so the label's alpha is set once per reveal.
    if (m_invisibleTextSkipFrames > 0 && --m_invisibleTextSkipFrames == 0) {
        SetTextAlpha(1);
    }
}

void CalendarBookmark::OnBookmarkPressed() {
    // Old tooltips go first, so that they do not remain beside those shown below.
    for (CalendarBookmarkTooltips& tooltips : ObjectTracker::Get<CalendarBookmarkTooltips>()) {
        tooltips.HideAllTooltips();
    }
    for (CalendarBookmark& bookmark : ObjectTracker::Get<CalendarBookmark>()) {
        if (&bookmark == this) {
            bookmark.MoveFromHalfToFullIfLocked();
        } else {
            bookmark.MoveFromFullToHalfIfLocked();
        }
    }
    if (const auto tooltips = ObjectTracker::GetAny<CalendarBookmarkTooltips>()) {
        // Passes the real state, so a locked bookmark that is drawn full is still shown as locked.
        tooltips->Show(*this, m_isUnlocked);
    }
}

}  // namespace Tandwick
