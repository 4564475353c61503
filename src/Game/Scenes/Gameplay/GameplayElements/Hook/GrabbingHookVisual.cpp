#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHookVisual.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/LineRenderer.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(GrabbingHookVisual);

constexpr int kSegments = 30;
constexpr float kColorChangeSeconds = 0.3f;

}  // namespace

void GrabbingHookVisual::SetRadius(float value) {
    m_radius = value;
    m_renderer->points.clear();
    for (int i = 0; i <= kSegments; ++i) {
        m_renderer->points.emplace_back(Direction(360.0f * static_cast<float>(i) / kSegments) * m_radius, 0.0f);
    }
    m_renderer->material.SetFloat("_Rep", m_dotsPerRadiusValue * m_radius);
}

void GrabbingHookVisual::ChangeDottedLineColor(bool isInstant, Color color) {
    m_colorChange.Kill();
    const auto apply = [line = m_renderer](Color value) { line->SetColor(value); };
    if (isInstant) {
        apply(color);
    } else {
        m_colorChange = Tweens::Value(m_renderer, m_renderer->color.Evaluate(0.0f), color, kColorChangeSeconds, apply);
    }
}

}  // namespace Tandwick
