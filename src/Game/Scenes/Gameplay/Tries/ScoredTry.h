#pragma once

#include "Game/Scenes/Gameplay/Tries/Try.h"

namespace Tandwick {

struct ResultScreenSettings;

/// A try whose win leads to the result screen: a day of the calendar, a practice level, or a custom level of the
/// debug pages, which records nothing.
class ScoredTry : public Try {
public:
    void LeaveWon(const GameSceneSettings& play, const LevelExits& exits) override;

protected:
    ScoredTry(TryScene scene, PlayerProgress& player, const LevelReports& reports)
        : Try(std::move(scene), player, reports) {}

    /// Once the win is recorded: makes the result screen's settings and celebrates.
    void Conclude(const GameSceneSettings& play, const WonTry& win, const LevelCompletion::Outcome& outcome);

private:
    /// Made when the level is passed.
    std::shared_ptr<ResultScreenSettings> m_resultScreenSettings;
};

}  // namespace Tandwick
