/*
 * Keeps the star texts in step with the win conditions and, in an event run, with the run's own
 * count. OnStart picks the plain or the event holder by the run's best result; OnLateUpdate
 * compares against the last shown numbers and redraws only on a change.
 */
#include "Game/Scenes/Gameplay/StarCounter.h"

#include <fmt/format.h>

#include "Engine/Text/Text.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameWinConditions.h"

namespace Tandwick {

REGISTER_COMPONENT(StarCounter);

void StarCounter::OnStart() {
    if (const auto run = m_gameSceneController->currentTry().Standing()) {
        m_bestEventStars = run->bestStars;
    }
    m_defaultStarsHolder->SetActive(m_bestEventStars <= 0);
    m_eventStarsHolder->SetActive(m_bestEventStars > 0);
    m_eventBestResultLabel->text = std::to_string(m_bestEventStars);
    Show();
}

void StarCounter::OnLateUpdate() {
    // The run's count takes in the level's once the level is over; the texts must not flicker then.
    if (m_winConditions->starsCollected() != m_shownCollected || m_winConditions->starsTotal() != m_shownTotal) {
        Show();
    }
}

void StarCounter::Show() {
    // Stored before the text is built, because collectedStarsCountInTotal reads it.
    m_shownCollected = m_winConditions->starsCollected();
    m_shownTotal = m_winConditions->starsTotal();
    const std::optional<EventStanding> run = m_gameSceneController->currentTry().Standing();
    const bool hidesTotal = run || m_gameSceneController->IsProModeActive();
    const std::string collected = std::to_string(collectedStarsCountInTotal(run));
    m_starsText->text = hidesTotal ? collected : fmt::format("{}/{}", collected, m_shownTotal);
    m_eventStarsText->text = collected;
}

int StarCounter::collectedStarsCountInTotal(const std::optional<EventStanding>& run) const {
    if (!run) {
        return m_shownCollected;
    }
    // With 12 in the run and 2 taken here, it gives 14; once finished, the run's count stands
    // alone, so the 2 are not added twice.
    return run->collectedStars + (m_winConditions->finished() ? 0 : m_shownCollected);
}

}  // namespace Tandwick
