#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Skeleton;

/// Follows each of Glumph's idle animations with another, drawn by weight. Serves him in levels and in menus.
class GlumphIdleVariety final : public Component {
public:
    struct IdleAnimation {
        std::string animationName;
        Ref<FeedbackPlayer> soundEffect;
        /// A default idle loops and may follow itself. The others play once, and never twice in a row.
        bool isDefaultAnimation = false;
        float chanceWeight = 1.0f;

        RECORD(IdleAnimation, (animationName, soundEffect, isDefaultAnimation, chanceWeight))
    };

    bool IsIdleAnimation(std::string_view name) const;

    void Validate() const override;

private:
    void OnEnable() override;

    void OnAnimationComplete(int track, std::string_view name);

    Ref<Skeleton> m_skeleton;
    std::vector<IdleAnimation> m_animations;

    COMPONENT(GlumphIdleVariety, Component, (m_skeleton, m_animations))
};

}  // namespace Tandwick
