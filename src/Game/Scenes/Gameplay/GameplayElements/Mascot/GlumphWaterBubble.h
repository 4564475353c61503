#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Gives a Glumph who starts the level under water a bubble to breathe in.
class GlumphWaterBubble final : public Component {
public:
    enum class Mode { Auto, AlwaysEnable, AlwaysDisable };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Auto, AlwaysEnable, AlwaysDisable)

private:
    void OnStart() override;

    bool ShouldShowBubble() const;

    Ref<SceneObject> m_bubbleVisuals;
    Mode m_mode = Mode::Auto;

    COMPONENT(GlumphWaterBubble, Component, (m_bubbleVisuals, m_mode))
};

}  // namespace Tandwick
