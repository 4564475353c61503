#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

/// Shows a share from 0 to 1 by stretching a rectangle across its parent from the left.
class ProgressBar final : public Component {
public:
    /// What it shows now, which trails behind while it animates.
    float Share() const { return m_share; }
    void SetShare(float share);
    void AnimateTo(float share);
    /// A brief swell, for when something was gained.
    void Bump();

private:
    void OnFieldsChanged() override { Show(m_share); }
    void Show(float share);

    /// Hidden at 0. Give it a width of its own to keep its round ends from being squeezed.
    Ref<RectTransform> m_fill;
    float m_share = 0;
    float m_seconds = 0.25f;
    Vec2 m_bumpScale{0.03f, 0.18f};
    float m_bumpSeconds = 0.2f;

    Tween m_filling;
    Tween m_bump;

    COMPONENT(ProgressBar, Component, (m_fill, m_share, m_seconds, m_bumpScale, m_bumpSeconds),
              (SetShare, AnimateTo, Bump))
};

}  // namespace Tandwick
