/*
 * Holds at most one level with its simulation: each Play destroys the old pair, instantiates a new
 * one, and fits the page, the grid and the camera to the new level's size.
 */
#include "Support/LevelSandbox.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelInfo.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LevelSandbox);

constexpr float kMargin = 0.8f;

void SetWorldSize(SpriteRenderer& sprite, Vec2 size) {
    // The scale multiplies the size when drawn, so it is divided out first: 10 units at a local
    // scale of 2 need a size of 5.
    sprite.size = size / Vec2(sprite.Object().LocalScale());
}

}  // namespace

LevelInfo& LevelSandbox::Play(const Template<LevelInfo>& level) {
    if (m_level) {
        m_level->Object().Destroy();
        m_simulation->Destroy();
    }
    m_simulation = m_simulationTemplate.Instantiate(Object());
    m_level = level.Instantiate(Object());
    ObjectTracker::SortExistingObjectsByHierarchy();

    SetWorldSize(*m_page, m_level->size + kMargin);
    SetWorldSize(*m_grid, m_level->size);
    FitCamera();
    return *m_level;
}

void LevelSandbox::FitCamera() {
    const Vec2 half = m_level->size * 0.5f + kMargin;
    // The larger need wins, so both dimensions fit. A 20 x 36 level has halves of 10.8 and 18.8;
    // at an aspect of 0.5 the width asks for 21.6, which is used.
    m_camera->orthographicSize = std::max(half.y, half.x / m_camera->Aspect());
}

}  // namespace Tandwick
