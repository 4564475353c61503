/*
 * Turns a share into the fill of two images and the angle of a cap. SetProgress stores the share
 * and calls Redraw, which derives everything shown from the fields.
 */
#include "Game/Scenes/Menu/Calendar/Days/CalendarFilledSprite.h"

#include <cmath>

#include "Engine/Ui/Image.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarFilledSprite);

namespace {

constexpr float kFull = 0.999f;
constexpr float kEmpty = 0.001f;

}  // namespace

void CalendarFilledSprite::SetProgress(float newProgress) {
    // The tolerance grows with the values, and two zeros count as equal.
    if (std::abs(newProgress - m_progress) <= 1e-6f * std::max(std::abs(newProgress), std::abs(m_progress))) {
        return;
    }
    m_progress = newProgress;
    Redraw();
}

void CalendarFilledSprite::Redraw() {
    m_maxFill = std::min(m_maxFill, 1.0f);
    const bool full = m_progress > kFull;
    const bool showEnds = m_progress >= kEmpty && !full;
    // With m_maxFill at 0.95, a share of 0.97 is drawn as 0.95 and turns the right cap to -342
    // degrees; only above kFull does the line close.
    const float line = std::min(m_progress, full ? 1.0f : m_maxFill);
    if (m_endLeft) {
        m_endLeft->SetActive(showEnds);
        m_endLeft->SetLocalAngle(0);
    }
    if (m_endRight) {
        m_endRight->SetActive(showEnds);
        m_endRight->SetLocalAngle(-360.0f * line);
    }
    if (m_spriteBackground) {
        const float extra = m_progress < kEmpty ? 0.0f : m_extraBackgroundFill;
        m_spriteBackground->fillAmount = std::max(std::min(m_progress + extra, 1.0f), 0.0f);
    }
    if (m_spriteLine) {
        m_spriteLine->fillAmount = std::max(line, 0.0f);
    }
}

}  // namespace Tandwick
