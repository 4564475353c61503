#pragma once

#include "Game/Scenes/Gameplay/Tries/ScoredTry.h"

namespace Tandwick {

class PracticeLevels;

/// A try of a practice level: the last lessons before the calendar, each with a result of its own. A practice level
/// keeps the stars that every try caught, won or not, and asks before it is left.
class PracticeTry final : public ScoredTry {
public:
    PracticeTry(TryScene scene, PlayerProgress& player, const LevelReports& reports, const PracticeLevels& lessons)
        : ScoredTry(std::move(scene), player, reports), m_lessons(lessons) {}

    void ShowLabels(const GameSceneSettings& play, const LevelInfo& level) override;
    TryIntro Intro(const GameSceneSettings&) const override { return {.isLesson = true}; }
    void RecordWin(const GameSceneSettings& play, const WonTry& win) override;
    std::optional<InGamePopupType> ExitConfirmation() const override;
    /// The counter shows them as the player's.
    void KeepStarsOfUnwonTry(const GameSceneSettings& play) override;

private:
    const PracticeLevels& m_lessons;
};

}  // namespace Tandwick
