#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Candy;

/// Puts one candy in another's place in everything that holds it, when two pieces merge.
class ReplacementController final : public Component {
public:
    void Replace(Candy& oldCandy, Candy& newCandy);

private:
    void OnCreate() override;

    COMPONENT(ReplacementController, Component, ())
};

}  // namespace Tandwick
