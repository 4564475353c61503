#include "Game/Scenes/Gameplay/GameWinConditions.h"

#include "Engine/Core/Log.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/TryPiecesInLevel.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(GameWinConditions);

namespace {

/// Gives the camera time to turn from the lost candy to the mascot.
constexpr float kCandyDestroyedCameraAdditionalDelay = 0.75f;

}  // namespace

void GameWinConditions::StopAll() {
    for (GameWinConditions& conditions : ObjectTracker::Get<GameWinConditions>()) {
        // The level runs on under the transition, and must not end there.
        conditions.m_finished = true;
    }
}

void GameWinConditions::RaiseAdditionalResultScreenDelay(float seconds) {
    m_additionalResultScreenDelay = std::max(m_additionalResultScreenDelay, seconds);
}

void GameWinConditions::OnCreate() {
    ObjectTracker::Track(*this);
}

void GameWinConditions::OnEnable() {
    EventBus::Listen<OnCandyDestroyed>(*this,
                                       [this] { m_additionalRestartDelay = kCandyDestroyedCameraAdditionalDelay; });
}

void GameWinConditions::OnStart() {
    UpdateStarCount();
}

void GameWinConditions::OnLateUpdate() {
    UpdateStarCount();
    CheckCandyStatus();
}

void GameWinConditions::UpdateStarCount() {
    const int count = ObjectTracker::Count<Star>();
    m_maxStars = std::max(m_maxStars, count);
    const int previous = std::exchange(m_currentStarCount, count);
    if (count < previous) {
        m_onStarCounted.Emit();
    }
}

void GameWinConditions::CheckCandyStatus() {
    // A scene without a level, as on its way back from a day that cannot be played, has no try to judge.
    if (m_finished || !ObjectTracker::Exists<LevelInfo>()) {
        return;
    }
    const TryOutcome outcome = JudgeTry(TryPiecesInLevel());
    if (outcome == TryOutcome::Playing) {
        return;
    }
    const bool victory = outcome == TryOutcome::Won;
    Log::Info("[Level] {} with {} of {} stars", victory ? "Won" : "Lost", starsCollected(), m_maxStars);
    onFinished.Emit({.victory = victory, .starsCollected = starsCollected(), .starsTotal = m_maxStars});
    // Only now: whoever leads on from the end still counts this level's stars apart from the run's.
    m_finished = true;
}

}  // namespace Tandwick
