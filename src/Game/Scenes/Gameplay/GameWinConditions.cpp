#include "Game/Scenes/Gameplay/GameWinConditions.h"

#include "Engine/Text/Text.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Visuals/GameOutroArranger.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(GameWinConditions);

namespace {

/// Gives the camera time to turn from the lost candy to the mascot.
constexpr float kCandyDestroyedCameraAdditionalDelay = 0.75f;

bool HasCandy(CandyType type) {
    return std::ranges::any_of(ObjectTracker::Get<Candy>(), [&](const Candy& candy) { return candy.type() == type; });
}

/// One half alone can never be eaten.
bool IsCandyOnLevel() {
    return HasCandy(CandyType::Whole) || (HasCandy(CandyType::LeftPiece) && HasCandy(CandyType::RightPiece));
}

bool IsGameWon() {
    return std::ranges::any_of(ObjectTracker::Get<Glumph>(), &Glumph::candyEaten);
}

bool IsPlayingOutro() {
    return std::ranges::any_of(ObjectTracker::Get<GameOutroArranger>(), &GameOutroArranger::isPlayingOutro);
}

/// An event level tells its mission, its quest and its row before it is left.
bool HasPendingNotifications() {
    return std::ranges::any_of(ObjectTracker::Get<GameplayNotificationManager>(),
                               &GameplayNotificationManager::hasPendingNotifications);
}

}  // namespace

void GameWinConditions::StopAll() {
    for (GameWinConditions& conditions : ObjectTracker::Get<GameWinConditions>()) {
        conditions.StopTasks();
        // The level runs on under the transition, and must not end there.
        conditions.m_finished = true;
    }
}

int GameWinConditions::collectedStarsCountInTotal() const {
    // A finished level's stars are already among the run's.
    const bool isCountedInRun = m_gameSceneController->isEvent() && m_finished;
    return m_gameSceneController->EventCollectedStars() + (isCountedInRun ? 0 : starsCollected());
}

void GameWinConditions::RaiseAdditionalResultScreenDelay(float seconds) {
    m_additionalResultScreenDelay = std::max(m_additionalResultScreenDelay, seconds);
}

void GameWinConditions::RestartScene() {
    m_gameSceneController->RestartLevel(LevelStartReason::ManualRestart);
}

void GameWinConditions::OnCreate() {
    ObjectTracker::Track(*this);
}

void GameWinConditions::OnEnable() {
    EventBus::Listen<OnCandyDestroyed>(*this,
                                       [this] { m_additionalRestartDelay = kCandyDestroyedCameraAdditionalDelay; });
}

void GameWinConditions::OnStart() {
    if (const auto run = m_gameSceneController->IsEventModeActive()) {
        m_bestEventStars = run->bestStars;
    }
    m_defaultStarsHolder->SetActive(m_bestEventStars <= 0);
    m_eventStarsHolder->SetActive(m_bestEventStars > 0);
    m_eventBestResultLabel->text = std::to_string(m_bestEventStars);
    UpdateStarCount();
    ShowStarCount();
}

void GameWinConditions::OnLateUpdate() {
    UpdateStarCount();
    CheckCandyStatus();
}

void GameWinConditions::UpdateStarCount() {
    const int count = ObjectTracker::Count<Star>();
    m_maxStars = std::max(m_maxStars, count);
    const int previous = std::exchange(m_currentStarCount, count);
    if (count != previous) {
        ShowStarCount();
    }
    if (count < previous) {
        m_onStarCounted.Emit();
    }
}

void GameWinConditions::ShowStarCount() {
    const bool hidesTotal = m_gameSceneController->isEvent() || m_gameSceneController->IsProModeActive();
    const std::string collected = std::to_string(collectedStarsCountInTotal());
    m_starsText->text = hidesTotal ? collected : fmt::format("{}/{}", collected, m_maxStars);
    m_eventStarsText->text = collected;
}

void GameWinConditions::CheckCandyStatus() {
    if (m_finished || IsCandyOnLevel()) {
        return;
    }
    const bool victory = IsGameWon();
    Log::Info("[Level] {} with {} of {} stars", victory ? "Won" : "Lost", starsCollected(), m_maxStars);
    EventBus::Post(OnGameFinished{victory, m_gameSceneController->ShouldReceiveCrown(), starsCollected(), m_maxStars});
    Run(victory ? ResultSequence() : DefeatSequence());
    m_finished = true;
}

Task<> GameWinConditions::DefeatSequence() {
    co_await Seconds(m_levelRestartDelay);
    co_await Seconds(m_additionalRestartDelay);
    if (m_gameSceneController->isTestReplay()) {
        m_gameSceneController->TestNextHint();
    } else {
        m_gameSceneController->RestartLevel(LevelStartReason::Defeat);
    }
}

Task<> GameWinConditions::ResultSequence() {
    m_gameSceneController->OnLevelPassed();
    co_await Seconds(m_gameSceneController->isReplay() ? m_resultScreenDelayHintReplay : m_resultScreenDelay);
    co_await Seconds(m_additionalResultScreenDelay);
    co_await While(IsPlayingOutro);
    co_await While(HasPendingNotifications);
    m_gameSceneController->ShowResultScreen();
}

}  // namespace Tandwick
