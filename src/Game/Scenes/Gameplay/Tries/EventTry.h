#pragma once

#include "Game/Scenes/Gameplay/Tries/Try.h"

namespace Tandwick {

class LiveEventsManager;

/// A try of a level of a live event's run, or of one of the lessons before it. The run counts its levels' stars and
/// time, restarts included, and a won level leads on to the run's next.
class EventTry final : public Try {
public:
    EventTry(TryScene scene, PlayerProgress& player, const LevelReports& reports, LiveEventsManager& events,
             bool isLesson)
        : Try(std::move(scene), player, reports), m_events(events), m_isLesson(isLesson) {}

    /// The level's mission and quest.
    void Prepare(SceneObject& scene) override;
    void ShowLabels(const GameSceneSettings& play, const LevelInfo& level) override;
    TryIntro Intro(const GameSceneSettings& play) const override;
    /// Nothing for a lesson.
    std::optional<EventStanding> Standing() const override;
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
