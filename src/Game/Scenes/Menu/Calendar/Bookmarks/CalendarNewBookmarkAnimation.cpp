/*
 * Plays the celebration ribbon in the skin and with the title of the achievement gained. The
 * visuals are hidden at creation, shown when a play starts and hidden again by the skeleton's
 * completion event.
 */
#include "Game/Scenes/Menu/Calendar/Bookmarks/CalendarNewBookmarkAnimation.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Log.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarNewBookmarkAnimation);

void CalendarNewBookmarkAnimation::OnCreate() {
    m_visualsContainer->SetActive(false);
    m_unlockAnimation->onComplete.Connect(*this, &CalendarNewBookmarkAnimation::OnAnimationComplete);
}

Task<> CalendarNewBookmarkAnimation::Play(std::string skin, Ref<SceneObject> title) {
    for (const auto& each : {m_dailyPlayText, m_monthCompleteText, m_perfectMonthText}) {
        // Exactly the matching title stays active, which also clears the one from an earlier play.
        each->SetActive(each == title);
    }
    // Checked before the container is shown: only the completion event hides it, and without an
    // animation that event would not come.
    if (!m_unlockAnimation->HasAnimation(m_animationUnlockName)) {
        co_await Seconds(0);
        co_return;
    }
    m_visualsContainer->SetActive(true);
    if (m_soundEffects) {
        m_soundEffects->Play();
    }
    m_unlockAnimation->SetSkin(skin);
    co_await m_unlockAnimation->SetAnimation(0, m_animationUnlockName, false).Elapsed();
}

void CalendarNewBookmarkAnimation::OnAnimationComplete(int, std::string_view name) {
    if (name == m_animationUnlockName) {
        m_visualsContainer->SetActive(false);
    } else {
        Log::Warning("Unknown animation finished ('{}'). Wut?", name);
    }
}

}  // namespace Tandwick
