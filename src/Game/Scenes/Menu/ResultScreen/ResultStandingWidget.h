#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LevelDescription;

/// One row of the score card that says how today's result compares with other players'. It loads in the background,
/// while the card asks it how far it has come.
class ResultStandingWidget : public Component {
public:
    /// Called once, when the result screen opens.
    virtual void Load(const LevelDescription& level) = 0;
    virtual bool IsReady() = 0;
    virtual bool SomeErrorHappened() = 0;
    /// Called once it is ready, just before its row appears.
    virtual void UpdateView() {}

    COMPONENT(ResultStandingWidget, Component, ())
};

}  // namespace Tandwick
