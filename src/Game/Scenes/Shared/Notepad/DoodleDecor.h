#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// The doodles in the margins of a level. They join the level and spread out to its edges.
class DoodleDecor final : public Component {
public:
    /// Lifts all but the top doodles above the level's popups, or puts them back.
    void SetDrawOnTop(bool onTop);

private:
    void OnCreate() override;
    void OnStart() override;

    void Frame(Vec2 size);

    Ref<SceneObject> m_topVisuals;
    Ref<SceneObject> m_bottomVisuals;
    Ref<SceneObject> m_leftVisuals;
    Ref<SceneObject> m_rightVisuals;
    /// Strips that are as high as the level, less the offset.
    std::vector<Ref<SpriteRenderer>> m_verticalTiledSprites;
    float m_verticalSpritesOffset = 0;
    Vec2 m_minLevelSize{0};

    COMPONENT(DoodleDecor, Component,
              (m_topVisuals, m_bottomVisuals, m_leftVisuals, m_rightVisuals, m_verticalTiledSprites,
               m_verticalSpritesOffset, m_minLevelSize))
};

}  // namespace Tandwick
