/*
 * Throws the pieces of a burst collectible apart and keeps them turned away from one point until
 * the object is destroyed. SetFruitSprites supplies the picture, the point and the growth, while
 * OnStart gives each piece its random push. After that the pieces' motion is left to their
 * material points, and only their angle is set here, either in the late update or just before a
 * draw.
 */
#include "Game/Scenes/Gameplay/Quests/FruitParts.h"

#include <cmath>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(FruitParts);

void FruitParts::OnCreate() {
    m_materialPoint = Object().GetAllInChildren<MaterialPointAttached>(true);
}

void FruitParts::OnStart() {
    for (const Ref<MaterialPointAttached>& piece : m_materialPoint) {
        MaterialPoint& point = piece->Point();
        const Vec2 speed{Random::Range(m_horizontalSpeedRange.x, m_horizontalSpeedRange.y, RandomStream::Cosmetic),
                         Random::Range(m_verticalSpeedRange.x, m_verticalSpeedRange.y, RandomStream::Cosmetic)};
        // As in Verlet integration, speed is the gap between the present and the previous
        // position. Moving the previous one back by (0.1, 0.2) sends the piece right and up by
        // that much a step.
        point.oldPosition -= speed;
    }
    Object().Destroy(m_lifetimeSeconds);
}

void FruitParts::OnLateUpdate() {
    // When the turn is not shown now, it is left to OnPrepareDraw, which makes it up if it is
    // owed.
    if (m_turn.ShowsNow()) {
        TurnAway();
    }
}

void FruitParts::OnPrepareDraw() {
    if (m_turn.Owed()) {
        TurnAway();
    }
}

void FruitParts::TurnAway() {
    const Vec2 centre(m_lookAtPosition);
    for (const Ref<SpriteRenderer>& sprite : m_fruitSprites) {
        const Vec2 away = LevelSpace::PositionOf(sprite->Object()) - centre;
        // A piece within 0.001 of the centre has no clear direction and keeps its angle.
        if (SqrLength(away) > 1e-6f) {
            sprite->Object().SetLocalAngle(std::atan2(away.y, away.x) * kRadToDeg + m_lookAngleOffset);
        }
    }
}

void FruitParts::SetFruitSprites(const Asset<Sprite>& sprite, Vec3 lookAtPosition, Vec3 initialScale,
                                 float lookAngleOffset) {
    SetLookAtPosition(lookAtPosition, lookAngleOffset);
    for (const Ref<SpriteRenderer>& piece : m_fruitSprites) {
        piece->sprite = sprite;
        piece->Object().SetLocalScale(initialScale);
        // Growth ends at scale 1 whatever the initial scale was.
        Tweens::Scale(piece->Object(), Vec3(1.0f), m_scaleDuration).SetEase(Ease::OutCubic);
    }
}

void FruitParts::SetLookAtPosition(Vec3 position, float lookAngleOffset) {
    m_lookAtPosition = position;
    m_lookAngleOffset = lookAngleOffset;
}

}  // namespace Tandwick
