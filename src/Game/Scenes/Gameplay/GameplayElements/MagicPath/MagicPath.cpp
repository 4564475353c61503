/*
 * Catches tracked targets that enter the band, pushes them along its centre line, and lets them go
 * beyond its sides or near its end. SimulationStep passes each target to Act, which keeps
 * m_targets, the list of riders that also decides whether the sound plays. Pictures run apart from
 * this: OnUpdate only adds up time, and OnPrepareDraw lays what is owed and moves the sparks by
 * that time. Both need the curves, which OnStart makes, or the first step if it comes sooner.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPath.h"

#include "Engine/Core/Application.h"
#include "Game/Audio/AudioSourceFade.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathSpark.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplineMeshVisual.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Utils/AuthoringPreview.h"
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
/// Of the drawing of its band while levels are made.
constexpr int kPreviewSegments = 200;
constexpr float kKeyPointRadius = 0.2f;

}  // namespace

// Only a path inside a LevelInfo is checked here. Elsewhere a shorter one passes, and the
// constructor of PathGeometry throws once its curves are made.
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
    if (Application::IsAuthoring() && m_band.ShowsNow()) {
        DrawBand(*Object().Parent(), KeyPoints());
    } else if (Application::IsAuthoring()) {
        // Its lines, made for the first picture, then stand among the parent's children where they would have.
        m_bandPlace = SceneObject::Create("BandPreview", Object().Parent());
        // Copied now, because the key points may have moved by the time OnPrepareDraw uses them.
        m_bandKeyPoints = KeyPoints();
    }
    // A runtime that draws only now and then makes them for its first picture.
    if (Runtime::Settings().drawsEveryFrame) {
        CreateSparks();
    }
}

// The time is only noted here, so several updates between two pictures become one move of the
// sparks. Without a simulation, or with a paused one, nothing is added and they stand still.
void MagicPath::OnUpdate() {
    if (const auto simulation = ObjectTracker::GetAny<SimulationController>(); simulation && !simulation->IsPaused()) {
        m_sparksBehind += Time::Delta();
    }
}

void MagicPath::OnPrepareDraw() {
    LayOwedMesh();
    if (m_band.Owed() && m_bandPlace) {
        DrawBand(*m_bandPlace, std::exchange(m_bandKeyPoints, {}));
    }
    // An empty geometry has no curves to scatter sparks on, so they wait for a later picture.
    if (!m_hasSparks && !geometry().IsEmpty()) {
        CreateSparks();
    }
    MoveSparks(std::exchange(m_sparksBehind, 0.0f));
}

// Samples the centre line at 201 evenly spaced values of t, both ends included, and then draws a
// circle around each key point.
void MagicPath::DrawBand(SceneObject& space, std::span<const PathGeometry::KeyPoint> keyPoints) const {
    // Its centre line and its edges at their half-width, in the space of its parent, where its curves are.
    const PathGeometry& path = geometry();
    std::array<std::vector<Vec2>, 3> lines;
    for (int i = 0; i <= kPreviewSegments; ++i) {
        const float t = static_cast<float>(i) / kPreviewSegments;
        const auto [position, tangent] = path.shortCentralSpline().Evaluate(t);
        const Vec2 toLeft = Perpendicular(Normalized(Vec2(tangent))) * path.PathWidth(t);
        lines[0].push_back(Vec2(position));
        lines[1].push_back(Vec2(position) + toLeft);
        lines[2].push_back(Vec2(position) - toLeft);
    }
    for (const std::vector<Vec2>& line : lines) {
        AuthoringPreview::DrawDottedLine(space, line);
    }
    for (const PathGeometry::KeyPoint& point : keyPoints) {
        AuthoringPreview::DrawDottedLine(space, AuthoringPreview::CircleOutline(Vec2(point.position), kKeyPointRadius));
    }
}

// Makes one spark for each 1 / m_sparksDensity of length, rounded up: a length of 2.3 at a density
// of 5 gives 11.5, so 12 sparks. A draw that yields no template is skipped, not repeated.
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
    m_hasSparks = true;
    // A move of no time puts each new spark on its rails with the right size and alpha before it
    // is first seen.
    MoveSparks(0.0f);
}

void MagicPath::MoveSparks(float seconds) {
    for (const Ref<MagicPathSpark>& spark : m_sparks) {
        spark->UpdateVisuals(geometry(), *Object().Parent(), seconds);
    }
}

void MagicPath::SimulationStep(float delta) {
    if (geometry().IsEmpty()) {
        // A step can come before OnStart, and Act needs the curves.
        RecalculateSplines();
    }
    // A rider that no longer exists cannot be told of a release. It is dropped here, or it would
    // keep the sound playing.
    std::erase_if(m_targets, [](const auto& target) { return !target; });
    for (MagicPathTarget& target : ObjectTracker::Get<MagicPathTarget>()) {
        Act(target, delta);
    }
    SetSounding(!m_targets.empty());
}

// Moves one target by one step: it is released or ignored if outside, otherwise captured if new,
// slowed, and then pushed along the path and towards its centre.
void MagicPath::Act(MagicPathTarget& target, float delta) {
    MaterialPoint& point = target.point();
    const Spline& centre = geometry().shortCentralSpline();
    // Most of the time a target is nowhere near the path, and the search for its nearest point can be spared.
    const bool isFarOutside = geometry().IsFarOutside(point.position);
    const Spline::Nearest nearest = isFarOutside ? Spline::Nearest{} : centre.NearestTo(Vec3(point.position, 0.0f));
    const Ref<MagicPathTarget> rider = target;
    // A target on the far side of the end has its nearest point at t = 1 and is let go, while one
    // just before the start is still held if it is within the half-width there. The far-outside
    // test must come first, since nearest is then only a default value.
    if (isFarOutside || nearest.t >= kEnd || nearest.distance > geometry().PathWidth(nearest.t)) {
        if (std::erase(m_targets, rider) > 0) {
            target.OnReleasedByMagicPath();
        }
        return;
    }

    // The callbacks come only on a change, because capture and release switch the target's gravity
    // and effect.
    const bool isNew = std::ranges::find(m_targets, rider) == m_targets.end();
    if (isNew) {
        m_targets.push_back(rider);
        target.OnCapturedByMagicPath();
    }
    const Vec2 inwards = Normalized(Vec2(nearest.position) - point.position);
    const Vec2 along = Normalized(Vec2(nearest.tangent));
    // A fast newcomer is cut to the greatest speed in this step instead of being slowed by the
    // drag. At 0.4, a velocity of (0, 1) becomes (0, 0.4).
    if (isNew && Length(point.velocity()) > m_maxSpeedWhenCaptured) {
        point.PlaceAt(point.position, Normalized(point.velocity()) * m_maxSpeedWhenCaptured);
    } else {
        // With a drag of 0.8 the position is set back by a fifth of the velocity: 0.1 a step to
        // the right gives a shift of 0.02 to the left.
        point.position += point.velocity() * (m_additionalDrag - 1.0f);
    }
    // The cap keeps the pull from throwing the target across the centre line. With a force of 1
    // and a delta of 0.02 the pull is 0.02, but at a distance of 0.03 it is held to 0.01.
    point.position += along * (m_forceAlongThePath * delta) +
                      inwards * std::min(m_forceTowardsCenter * delta, nearest.distance / kPullDivisor);
}

// Missing riders are removed first, since the loop below calls each one. Resuming starts the sound
// again only if something is still being carried.
void MagicPath::SetPaused(bool paused) {
    SetMeshPaused(paused);
    std::erase_if(m_targets, [](const auto& target) { return !target; });
    SetSounding(!paused && !m_targets.empty());
    for (const Ref<MagicPathTarget>& target : m_targets) {
        target->OnPaused(paused);
    }
}

void MagicPath::SetSounding(bool sounding) {
    // SimulationStep calls this every step, so Play and Stop are reached only when the state
    // changes. Without audio the state is not recorded either.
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
