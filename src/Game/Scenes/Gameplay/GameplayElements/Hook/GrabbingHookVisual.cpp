/*
 * Draws the circle as a line of 30 segments. SetRadius also stores its value, so OnStart redraws
 * the same size if a radius was set earlier.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHookVisual.h"

#include "Engine/Graphics/LineRenderer.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(GrabbingHookVisual);

constexpr int kSegments = 30;

}  // namespace

void GrabbingHookVisual::SetRadius(float value) {
    m_radius = value;
    m_renderer->points.clear();
    // Runs to 30 inclusive: the 31st point, at 360 degrees, falls on the first and closes the
    // circle.
    for (int i = 0; i <= kSegments; ++i) {
        m_renderer->points.emplace_back(Direction(360.0f * static_cast<float>(i) / kSegments) * m_radius, 0.0f);
    }
    m_renderer->material.SetFloat("_Rep", m_dotsPerRadiusValue * m_radius);
}

}  // namespace Tandwick
