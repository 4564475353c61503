#pragma once

#include "Game/Scenes/Gameplay/Tries/Try.h"

namespace Tandwick {

class LiveEventsManager;

/// How the run through a live event's levels stands.
struct EventStanding {
    /// The seconds spent in its earlier levels.
    float previousLevelTime = 0.0f;
    /// Of the best run so far; zero without one.
    float bestTime = 0.0f;
    int bestStars = 0;
    /// Of the run's levels that are over.
    int collectedStars = 0;
};

/// A try of a level of a live event's run, or of one of the lessons before it. The run counts its levels' stars and
/// time, restarts included, and a won level leads on to the run's next.
class EventTry final : public Try {
public:
    EventTry(TryScene scene, PlayerProgress& player, LiveEventsManager& events, bool isLesson)
        : Try(std::move(scene), player), m_events(events), m_isLesson(isLesson) {}

    /// Nothing unless the settings play an event's level.
    static std::optional<EventStanding> StandingOf(const GameSceneSettings& play);

    /// The level's mission and quest.
    void Prepare(SceneObject& scene) override;
    void ShowLabels(const GameSceneSettings& play, const LevelInfo& level) override;
    TryIntro Intro(const GameSceneSettings& play) const override;
    void RecordWin(const GameSceneSettings& play, const WonTry& win) override;
    void LeaveWon(const GameSceneSettings& play, const LevelExits& exits) override;
    void OnRestart(const GameSceneSettings& play, LevelStartReason reason, float seconds) override;

private:
    void ProcessEventLevelEnd(const GameSceneSettings& play, const WonTry& win);
    void ProcessEventTutorial(const GameSceneSettings& play, const WonTry& win);

    LiveEventsManager& m_events;
    bool m_isLesson = false;
};

}  // namespace Tandwick
