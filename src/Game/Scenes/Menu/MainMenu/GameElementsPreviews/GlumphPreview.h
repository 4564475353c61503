#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Skeleton;

/// The mascot in a miniature. He greets the player, each time in a way of his own choosing.
class GlumphPreview final : public Component {
public:
    void PlayAppearanceAnimation();
    void SetBubbleEnabled(bool value);

private:
    struct RandomAnimation {
        std::string animationName;
        float weight = 1.0f;

        RECORD(RandomAnimation, (animationName, weight))
    };

    Ref<Skeleton> m_skeleton;
    std::vector<RandomAnimation> m_animations;
    std::string m_animationNameIdle;
    std::vector<Ref<SceneObject>> m_bubble;

    COMPONENT(GlumphPreview, Component, (m_skeleton, m_animations, m_animationNameIdle, m_bubble))
};

}  // namespace Tandwick
