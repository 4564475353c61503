#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Curve.h"
#include "Engine/Scene/Component.h"
#include "Game/Shareables/ShareableInfo.h"

namespace Tandwick {

class AudioSource;
class MeshRenderer;

/// Draws one path of a candy as a soft-edged ribbon, which grows with the replay and is wider where the candy was fast.
class CandyPathVisual final : public Component {
public:
    void Init(CandyPath points);
    void UpdateAnimation(float time);
    void FinishAnimation();
    void Reset();

private:
    Vec2 NormalAt(std::size_t index) const;
    void Display(std::size_t pointCount);
    void StartSound();

    Ref<MeshRenderer> m_mesh;
    /// From a point's speed to half the ribbon's width.
    Curve m_pathWidth;
    Color m_color;
    /// Of the soft edge on each side.
    float m_gradientWidth = 0.1f;
    Ref<AudioSource> m_soundEffectPathAnimation;

    CandyPath m_pathPoints;
    std::size_t m_pointsDisplayed = 0;

    COMPONENT(CandyPathVisual, Component, (m_mesh, m_pathWidth, m_color, m_gradientWidth, m_soundEffectPathAnimation))
};

}  // namespace Tandwick
