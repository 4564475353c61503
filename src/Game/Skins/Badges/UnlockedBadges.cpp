/*
 * Shows or hides a badge and shakes it a limited number of times while it is visible.
 * NewItemUnlockedBadge decides from its stored record, at the start and at each change of the
 * player's state.
 */
#include "Game/Skins/Badges/UnlockedBadges.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Random.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Game/Skins/Badges/SeenCounts.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

constexpr int kShakes = 10;
constexpr float kShortestPause = 5.0f;
constexpr float kLongestPause = 15.0f;

}  // namespace

REGISTER_COMPONENT(NewItemUnlockedBadge);
REGISTER_COMPONENT(NewStarUnlockedBadge);

void UnlockedBadge::UpdateVisibility(bool shouldBeVisible) {
    m_visual->SetActive(shouldBeVisible);
    // Ends the earlier shaking first, or repeated calls would run several loops at once. Each call
    // that shows the badge begins the count anew.
    StopTasks();
    if (shouldBeVisible) {
        Run(Shake());
    }
}

Task<> UnlockedBadge::Shake() {
    for (int shake = 0; shake < kShakes; ++shake) {
        // The pause comes first, so a new badge rests for 5 to 15 seconds before it moves.
        co_await Seconds(Random::Range(kShortestPause, kLongestPause, RandomStream::Cosmetic));
        m_badgeShake->Play();
    }
}

void NewItemUnlockedBadge::OnStart() {
    CheckVisibility();
    Keep(EventBus::Subscribe<OnPlayerStateChanged>([this] { CheckVisibility(); }));
}

void NewItemUnlockedBadge::CheckVisibility() {
    UpdateVisibility(Services::Get<IStorage>().GetRef<NewItemUnlockedBadgeLogic>().ShouldShowNewItemUnlockedBadge());
}

}  // namespace Tandwick
