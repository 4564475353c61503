#pragma once

#include "Game/Scenes/Gameplay/EventMission/Handlers/BaseMissionHandler.h"

namespace Tandwick {

/// A run in which no candy is lost.
class FinishWithoutLosingCandyMissionHandler final : public BaseMissionHandler {
    void Subscribe() override;
    void ProcessSequenceRestart(LevelStartReason reason) override;
    void ProcessSequenceEnd() override;
};

/// A run without the restart button. The press ends the try, so it is the next one that tells of the failure.
class NoRestartButtonMissionHandler final : public BaseMissionHandler {
    void ProcessSequenceRestart(LevelStartReason reason) override;
    void ProcessSequenceEnd() override;
    void ShowStatus(bool) override;
};

}  // namespace Tandwick
