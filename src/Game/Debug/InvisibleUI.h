#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Marks a piece of the interface that can be hidden for clean screenshots. It still takes touches.
class InvisibleUI final : public Component {
public:
    static bool IsInvisible();
    static void ToggleInvisible() { SetInvisible(!IsInvisible()); }
    /// Reaches the pieces that are active now, and those that are made later.
    static void SetInvisible(bool invisible);

private:
    void OnCreate() override;
    void SetElementInvisible(bool invisible);
};

}  // namespace Tandwick
