#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPath.h"

#include "Game/Audio/AudioSourceFade.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathSpark.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplineMeshVisual.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/Utility/WeightedRandomBag.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(MagicPath);
REGISTER_STEP(MagicPath);
REGISTER_PAUSE(MagicPath);

/// The share of the path at which it lets go.
constexpr float kEnd = 0.99f;
/// One step's pull covers no more than the distance to the centre line over this.
constexpr float kPullDivisor = 3.0f;

}  // namespace

void MagicPath::Validate() const {
    if (Object().GetInParents<LevelInfo>() && KeyPoints().size() < 2) {
        throw DataError("a magic path needs at least two key points");
    }
}

void MagicPath::OnCreate() {
    ObjectTracker::Track(*this);
}

void MagicPath::OnStart() {
    RecalculateSplines();
    CreateSparks();
    MoveSparks(0.0f);
}

void MagicPath::OnUpdate() {
    if (const auto simulation = ObjectTracker::GetAny<SimulationController>(); simulation && !simulation->IsPaused()) {
        MoveSparks(Time::Delta());
    }
}

void MagicPath::CreateSparks() {
    WeightedRandomBag<Template<MagicPathSpark>> kinds;
    for (const auto& [spark, chanceWeight] : m_sparkTemplates) {
        kinds.Add(spark, chanceWeight);
    }
    for (int left = CeilToInt(geometry().length() * m_sparksDensity); left > 0; --left) {
        if (const Template<MagicPathSpark> kind = kinds.GetRandom(RandomStream::Cosmetic)) {
            m_sparks.emplace_back(kind.Instantiate(m_sparksContainer))->Scatter(geometry());
        }
    }
}

void MagicPath::MoveSparks(float seconds) {
    for (const Ref<MagicPathSpark>& spark : m_sparks) {
        spark->UpdateVisuals(geometry(), *Object().Parent(), seconds);
    }
}

void MagicPath::SimulationStep(float delta) {
    if (geometry().IsEmpty()) {
        RecalculateSplines();
    }
    std::erase_if(m_targets, [](const auto& target) { return !target; });
    for (MagicPathTarget& target : ObjectTracker::Get<MagicPathTarget>()) {
        Act(target, delta);
    }
    SetSounding(!m_targets.empty());
}

void MagicPath::Act(MagicPathTarget& target, float delta) {
    MaterialPoint& point = target.point();
    const Spline& centre = geometry().shortCentralSpline();
    const Spline::Nearest nearest = centre.NearestTo(Vec3(point.position, 0.0f));
    const Ref<MagicPathTarget> rider = target;
    if (nearest.t >= kEnd || nearest.distance > geometry().PathWidth(nearest.t)) {
        if (std::erase(m_targets, rider) > 0) {
            target.OnReleasedByMagicPath();
        }
        return;
    }

    const bool isNew = std::ranges::find(m_targets, rider) == m_targets.end();
    if (isNew) {
        m_targets.push_back(rider);
        target.OnCapturedByMagicPath();
    }
    const Vec2 inwards = Normalized(Vec2(nearest.position) - point.position);
    const Vec2 along = Normalized(Vec2(centre.TangentAt(nearest.t)));
    if (isNew && Length(point.velocity()) > m_maxSpeedWhenCaptured) {
        point.PlaceAt(point.position, Normalized(point.velocity()) * m_maxSpeedWhenCaptured);
    } else {
        point.position += point.velocity() * (m_additionalDrag - 1.0f);
    }
    point.position += along * (m_forceAlongThePath * delta) +
                      inwards * std::min(m_forceTowardsCenter * delta, nearest.distance / kPullDivisor);
}

void MagicPath::SetPaused(bool paused) {
    SetMeshPaused(paused);
    std::erase_if(m_targets, [](const auto& target) { return !target; });
    SetSounding(!paused && !m_targets.empty());
    for (const Ref<MagicPathTarget>& target : m_targets) {
        target->OnPaused(paused);
    }
}

void MagicPath::SetSounding(bool sounding) {
    if (!m_magicPathAudio || std::exchange(m_isSounding, sounding) == sounding) {
        return;
    }
    if (sounding) {
        m_magicPathAudio->Play();
    } else {
        m_magicPathAudio->Stop();
    }
}

}  // namespace Tandwick
