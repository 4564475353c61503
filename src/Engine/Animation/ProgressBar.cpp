/*
 * Shows a share through the right anchor of a rectangle; changes at once and animated ones both
 * end in Show, which clamps them.
 */
#include "Engine/Animation/ProgressBar.h"

#include "Engine/Animation/Tweens.h"

namespace Tandwick {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetShare(float share) {
    // A running animation would otherwise overwrite this share at its next step.
    m_filling.Kill();
    Show(share);
}

void ProgressBar::AnimateTo(float share) {
    m_filling.Kill();
    m_filling = Tweens::Value(*this, m_share, Clamp01(share), m_seconds, [this](float shown) { Show(shown); });
}

void ProgressBar::Bump() {
    m_bump.Complete();
    m_bump = Tweens::PunchScale(Object(), m_bumpScale, m_bumpSeconds);
}

void ProgressBar::Show(float share) {
    m_share = Clamp01(share);
    if (m_fill) {
        m_fill->SetAnchorMax({m_share, m_fill->AnchorMax().y});
        m_fill->Object().SetActive(m_share > 0);
    }
}

}  // namespace Tandwick
