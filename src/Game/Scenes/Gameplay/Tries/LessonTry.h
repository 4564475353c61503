#pragma once

#include "Game/Scenes/Gameplay/Tries/Try.h"

namespace Tandwick {

class TutorialLevels;

/// A try of a lesson of the tutorial. A won lesson leads on to the next, and the last to practice; a lesson asks
/// before it is left.
class LessonTry final : public Try {
public:
    LessonTry(TryScene scene, PlayerProgress& player, const LevelReports& reports, const TutorialLevels& lessons)
        : Try(std::move(scene), player, reports), m_lessons(lessons) {}

    void ShowLabels(const GameSceneSettings& play, const LevelInfo& level) override;
    TryIntro Intro(const GameSceneSettings&) const override { return {.isLesson = true}; }
    void RecordWin(const GameSceneSettings& play, const WonTry& win) override;
    void LeaveWon(const GameSceneSettings& play, const LevelExits& exits) override;
    std::optional<InGamePopupType> ExitConfirmation() const override;

private:
    const TutorialLevels& m_lessons;
};

}  // namespace Tandwick
