#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class LocalizedTextWithArguments;

/// The month grid's note of the bonus stars that the last level brought.
class BonusStarsVisual final : public Component {
public:
    void Init(int bonusStarsAmount);
    void PlayShowAnimation();

private:
    Ref<LocalizedTextWithArguments> m_text;
    Ref<SceneObject> m_visual;

    COMPONENT(BonusStarsVisual, Component, (m_text, m_visual))
};

}  // namespace Tandwick
