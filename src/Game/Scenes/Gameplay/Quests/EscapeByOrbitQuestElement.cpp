/*
 * Keeps a collectible's body on a circle round the element's position and swings it to the side
 * opposite the candy. Initialize derives the starting angle from where the body stands, and each
 * simulation step may then change that angle. The body rests while no candy is within the
 * activation distance. The angle is held in radians, but the turn is worked out in degrees.
 */
#include "Game/Scenes/Gameplay/Quests/EscapeByOrbitQuestElement.h"

#include <cmath>

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHookVisual.h"
#include "Game/Scenes/Gameplay/Quests/RotativeQuestElement.h"

namespace Tandwick {

REGISTER_COMPONENT(EscapeByOrbitQuestElement);

namespace {

// Compared with squared lengths, so it stands for a distance of 0.01.
constexpr float kTooClose = 1e-4f;

/// Where a candy is, in level space.
std::optional<Vec2> CandyPosition() {
    const Ref<Candy> candy = ObjectTracker::GetAny<Candy>();
    return candy ? std::optional(candy->materialPoint().position) : std::nullopt;
}

}  // namespace

void EscapeByOrbitQuestElement::Initialize(int starId, Vec3 cachedStarPosition,
                                           const QuestElementPositionSetting& positionSetting,
                                           const QuestConfig& questConfig) {
    QuestElement::Initialize(starId, cachedStarPosition, positionSetting, questConfig);
    Vec2 away = BodyPosition() - Position();
    if (SqrLength(away) < kTooClose) {
        const Vec2 direction(positionSetting.offsetDirection);
        // A body on the centre has no angle of its own, so the setting's offset direction supplies
        // one. If that is zero too, atan2(0, 0) gives angle 0.
        away = (Length(direction) > 1e-5f ? Normalized(direction) : Vec2()) * questConfig.placing.distanceFromStar;
    }
    m_currentAngle = std::atan2(away.y, away.x);
    PlaceBody();
    if (m_visualForRotation) {
        m_visualForRotation->SetRadius(QuestRingRadius(questConfig.placing.distanceFromStar, m_visualOffset));
        m_visualForRotation->Object().SetActive(true);
    }
}

void EscapeByOrbitQuestElement::SimulationStep(float delta) {
    QuestElement::SimulationStep(delta);
    if (!isCollected()) {
        EscapeFromCandy(delta);
    }
}

void EscapeByOrbitQuestElement::EscapeFromCandy(float delta) {
    const std::optional<Vec2> candy = CandyPosition();
    if (!candy || Distance(*candy, Position()) > m_escapeActivationDistance) {
        return;
    }
    if (SqrLength(*candy - Position()) > kTooClose) {
        const float target = AngleTowards(Position(), *candy) + 180.0f;
        const float current = m_currentAngle * kRadToDeg;
        // Brings the difference into 0 to 360, then the test below makes it the shorter way round.
        // From 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is 340, which
        // becomes -20.
        float turn = std::clamp(target - current - 360.0f * std::floor((target - current) / 360.0f), 0.0f, 360.0f);
        if (turn > 180.0f) {
            turn -= 360.0f;
        }
        // Takes a share of the remaining turn, so the body slows as it nears the far side. At
        // speed 2 and a step of 0.02 a turn of 90 degrees moves it 3.6; the clamp stops a long
        // step from overshooting.
        m_currentAngle = (current + turn * std::clamp(m_orbitSpeed * delta, 0.0f, 1.0f)) * kDegToRad;
    } else {
        // A candy on the centre gives no direction to flee from, so the angle advances at a steady
        // rate.
        m_currentAngle += m_orbitSpeed * delta;
    }
    PlaceBody();
}

void EscapeByOrbitQuestElement::PlaceBody() {
    const Vec2 before = BodyPosition();
    SetBodyPosition(Position() +
                    Vec2(std::cos(m_currentAngle), std::sin(m_currentAngle)) * config().placing.distanceFromStar);
    body().SetLocalAngle(AngleTowards(before, Position()) + m_lookAngleOffset);
}

}  // namespace Tandwick
