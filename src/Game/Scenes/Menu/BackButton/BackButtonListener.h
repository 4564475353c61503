#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class BackButton;

/// Offers each press of the back key to the enabled back buttons until one takes it: by priority, and among equals
/// the lowest in the hierarchy first, so that a popup comes before the screen under it.
class BackButtonListener final : public Component {
public:
    void Add(Ref<BackButton> button);
    void Remove(Ref<BackButton> button);

private:
    void OnUpdate() override;

    std::vector<Ref<BackButton>> m_buttons;
    bool m_needSorting = true;

    COMPONENT(BackButtonListener, Component, ())
};

}  // namespace Tandwick
