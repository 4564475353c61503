/*
 * On start, moves itself under the tracked level and pushes its four groups of doodles out to the
 * level's edges, or hides them when there is no level. It is tracked from its creation.
 */
#include "Game/Scenes/Shared/Notepad/DoodleDecor.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Levels/LevelInfo.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(DoodleDecor);

void DoodleDecor::OnCreate() {
    ObjectTracker::Track(*this);
}

void DoodleDecor::OnStart() {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    for (const Ref<SceneObject>& group : {m_topVisuals, m_bottomVisuals, m_leftVisuals, m_rightVisuals}) {
        group->SetActive(static_cast<bool>(level));
    }
    if (!level) {
        return;
    }
    Object().SetParent(level->Object());
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalEulerAngles(Vec3(0));
    // The larger value on each axis: a minimum of (10, 16) and a level of (12, 14) give (12, 16).
    Frame(glm::max(m_minLevelSize, level->size));
}

void DoodleDecor::Frame(Vec2 size) {
    m_topVisuals->SetLocalPosition(Vec2(0, size.y / 2));
    m_bottomVisuals->SetLocalPosition(Vec2(0, -size.y / 2));
    m_leftVisuals->SetLocalPosition(Vec2(-size.x / 2, 0));
    m_rightVisuals->SetLocalPosition(Vec2(size.x / 2, 0));
    for (const Ref<SpriteRenderer>& strip : m_verticalTiledSprites) {
        // Dividing by the strip's scale, which must not be zero, undoes its stretch: a height of
        // 20, an offset of 2 and a scale of 0.5 give 36.
        strip->size.y = (size.y - m_verticalSpritesOffset) / strip->Object().LocalScale().y;
    }
}

void DoodleDecor::SetDrawOnTop(bool onTop) {
    for (const Ref<SceneObject>& group : {m_bottomVisuals, m_rightVisuals, m_leftVisuals}) {
        for (const Ref<SpriteRenderer>& doodle : group->GetAllInChildren<SpriteRenderer>()) {
            doodle->sortingLayer = onTop ? "FullscreenMessage" : "Default";
        }
    }
}

}  // namespace Tandwick
