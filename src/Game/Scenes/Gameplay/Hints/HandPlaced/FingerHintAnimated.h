#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// A finger that fades in, moves from marker to marker and fades out, over and over for as long as it can be seen.
class FingerHintAnimated final : public Component {
public:
    /// That of the material, for the loop fades the sprite's own.
    Color color() const;
    /// The loop stands still while the colour is clear.
    void SetColor(Color color);

private:
    void OnCreate() override;
    void BuildLoop();

    Ref<SpriteRenderer> m_sprite;
    Ref<SceneObject> m_fingerPointer;
    /// Siblings of the pointer.
    std::vector<Ref<SceneObject>> m_pathMarkers;
    float m_fadeInOutDuration = 0.5f;
    Ease m_fadeInEasing = Ease::Linear;
    Ease m_fadeOutEasing = Ease::Linear;
    /// In units a second.
    float m_movementSpeed = 2.0f;
    Ease m_movementEasing = Ease::InOutQuad;
    float m_stayPauseDuration = 0.3f;

    std::optional<Tween> m_animation;

    COMPONENT(FingerHintAnimated, Component,
              (m_sprite, m_fingerPointer, m_pathMarkers, m_fadeInOutDuration, m_fadeInEasing, m_fadeOutEasing,
               m_movementSpeed, m_movementEasing, m_stayPauseDuration))
};

}  // namespace Tandwick
