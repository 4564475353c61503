#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Makes a doodle jitter out of step with the others: the doodle shader takes its phase from the depth, and holds still
/// at a depth of zero.
class DoodleNotepadShaderRandomizer final : public Component {
public:
    /// Whether doodles randomise themselves when they start.
    static bool& GloballyEnabled();

    void Randomize();
    void Disable() { SetDepth(0); }

private:
    void OnStart() override;

    void SetDepth(float z);

    COMPONENT(DoodleNotepadShaderRandomizer, Component, (), (Randomize, Disable))
};

}  // namespace Tandwick
