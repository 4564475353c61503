/*
 * Decides whether a badge is due, and runs the task that reveals and shakes it. Derived classes
 * supply the condition through ShouldShowBadge and choose when to call TryShowBadge, which either
 * starts a new ShakeLoop or hides the visual.
 */
#include "Game/Scenes/Menu/EventScreen/Notifications/AttentionBadge.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Random.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

constexpr int kShakes = 10;
constexpr float kMinSecondsBetweenShakes = 5.0f;
constexpr float kMaxSecondsBetweenShakes = 15.0f;

bool IsRunJustOver() {
    const auto screen = ObjectTracker::GetAny<EventScreenController>();
    return screen && screen->ShowRankAnimation();
}

}  // namespace

void AttentionBadge::TryShowBadge() {
    // The login test comes first, so the progress is not consulted for a player who is logged out.
    if (Services::Get<OrvaneController>().IsLoggedIn() &&
        ShouldShowBadge(Services::Get<PlayerProgress>().GetProgress().eventData)) {
        m_shaking = Run(ShakeLoop());
    } else {
        m_shaking = {};
        m_visual->SetActive(false);
    }
}

Task<> AttentionBadge::ShakeLoop() {
    // A badge already in view skips the delay and the entrance, so repeated calls do not replay
    // them.
    if (IsRunJustOver() && !m_visual->IsActive()) {
        co_await RealSeconds(m_appearDelay);
        m_appearEffect->Play();
    }
    m_visual->SetActive(true);
    // Ten waits of 5 to 15 seconds put the last shake 50 to 150 seconds after the loop begins. The
    // badge then stays visible, but still.
    for (int shake = 0; shake < kShakes; ++shake) {
        co_await RealSeconds(Random::Range(kMinSecondsBetweenShakes, kMaxSecondsBetweenShakes, RandomStream::Cosmetic));
        m_badgeShake->Play();
    }
}

}  // namespace Tandwick
