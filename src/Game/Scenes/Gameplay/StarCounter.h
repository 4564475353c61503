#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class GameSceneController;
class GameWinConditions;
class Text;
struct EventStanding;

/// The in-level star counter: the stars taken of the level's total, the count alone in pro mode, and in an event the
/// run's stars, beside its best once it has one.
class StarCounter final : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;
    /// After the win conditions have counted the stars of this frame.
    int UpdateOrder() const override { return 10; }

    void Show();
    /// In an event, of the whole run, among which a finished level's stars already are.
    int collectedStarsCountInTotal(const std::optional<EventStanding>& run) const;

    Ref<GameSceneController> m_gameSceneController;
    Ref<GameWinConditions> m_winConditions;
    Ref<Text> m_starsText;
    Ref<Text> m_eventStarsText;
    Ref<Text> m_eventBestResultLabel;
    Ref<SceneObject> m_defaultStarsHolder;
    Ref<SceneObject> m_eventStarsHolder;

    int m_bestEventStars = 0;
    /// What the texts show, so that they are written only when the level's count moves.
    int m_shownCollected = -1;
    int m_shownTotal = -1;

    COMPONENT(StarCounter, Component,
              (m_gameSceneController, m_winConditions, m_starsText, m_eventStarsText, m_eventBestResultLabel,
               m_defaultStarsHolder, m_eventStarsHolder))
};

}  // namespace Tandwick
