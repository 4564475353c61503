#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick::Orvane {

/// The base of the platform's sheets, each of which covers the game until it is closed.
class OrvaneSheet : public Component {
public:
    /// For its close button and the shade around it.
    void Close();
    /// What the back key does.
    virtual void Back() { Close(); }

    COMPONENT(OrvaneSheet, Component, (), (Close))
};

}  // namespace Tandwick::Orvane
