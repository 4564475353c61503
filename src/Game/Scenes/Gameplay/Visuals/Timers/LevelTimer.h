#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class GameSceneController;

/// A clock of the level's simulated time that is shown in one mode only, and stops when the try ends.
class LevelTimer : public Component {
public:
    /// At the end of the try, with the time it ended at.
    void Stop();

protected:
    static std::string Format(float seconds);

private:
    /// False when the level is not of its mode.
    virtual bool Begin(GameSceneController& controller) = 0;
    virtual void Show(float levelSeconds) = 0;

    void OnStart() override;
    void OnLateUpdate() override { Tick(); }
    void Tick();

    bool m_isTicking = false;
};

}  // namespace Tandwick
