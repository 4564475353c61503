/*
 * Places an object by working out its whole pose from the clock at every step, so no error builds
 * up from step to step. PreparePath closes the authored nodes with a way back and measures the
 * loop; ResolvePlatformTransform finds the current leg, and SimulationStep applies the pose. Node
 * positions are offsets from the pose taken in OnEnable, which OnDisable restores.
 */
#include "Game/Scenes/Gameplay/Logic/MovingObject.h"

#include "Engine/Core/Application.h"
#include "Engine/Geometry/Collider.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/PinnedMaterialPoint.h"
#include "Game/Scenes/Gameplay/Logic/GameTime.h"
#include "Game/Scenes/Gameplay/Utils/AuthoringPreview.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(MovingObject);
REGISTER_STEP(MovingObject);

// Times and loops shorter than this give the starting pose, which also keeps a zero loop length
// out of fmod.
constexpr float kShortestTime = 0.001f;

float DurationOf(const std::vector<MovingObject::Node>& nodes) {
    float duration = 0.0f;
    for (const MovingObject::Node& node : nodes) {
        duration += node.duration;
    }
    return duration;
}

}  // namespace

void MovingObject::OnCreate() {
    PreparePath();
    m_constraint = Object().Get<PinnedMaterialPoint>();
    ObjectTracker::Track(*this);
}

void MovingObject::OnEnable() {
    m_original = {Object().LocalPosition2D(), Object().LocalAngle()};
}

void MovingObject::OnStart() {
    if (!ObjectTracker::Exists<GameTime>()) {
        Log::Error("Game time is not tracked! Moving objects will not work properly.");
    }
    if (Application::IsAuthoring()) {
        DrawPathPreview();
    }
}

// Only the object's own scale is applied, which leaves the size in the parent's space.
Vec2 MovingObject::GetBoxSize() const {
    const Ref<BoxCollider> box = Object().Get<BoxCollider>();
    return box ? box->size * Vec2(Object().LocalScale()) : Vec2(1.0f);
}

void MovingObject::DrawPathPreview() const {
    const Ref<SceneObject> parent = Object().Parent();
    if (m_movementNodes.empty() || !parent) {
        return;
    }
    std::vector<Vec2> path{m_original.position};
    for (const Node& node : m_movementNodes) {
        path.push_back(m_original.position + node.position);
        AuthoringPreview::DrawDottedLine(*parent, AuthoringPreview::BoxOutline(path.back(), GetBoxSize(), node.angle));
    }
    if (!m_stopAtLastNode) {
        path.push_back(m_original.position);
    }
    AuthoringPreview::DrawDottedLine(*parent, path);
}

void MovingObject::OnDisable() {
    // An element that was collected or broken plays its last effects where it got to.
    if (!IsDestroyed()) {
        Object().SetLocalPosition(m_original.position);
        Object().SetLocalAngle(m_original.angle);
    }
}

void MovingObject::ProvideNewPath(std::vector<Node> nodes) {
    m_movementNodes = std::move(nodes);
    PreparePath();
}

void MovingObject::PreparePath() {
    const float durationBack = CalculateDurationBack();
    // A path that stops still gets the closing node, but its time is left out of the total, so
    // that leg is not travelled.
    m_totalDuration = DurationOf(m_movementNodes) + (m_stopAtLastNode ? 0.0f : durationBack);
    m_movementNodesFinal = m_movementNodes;
    if (!m_movementNodes.empty()) {
        m_movementNodesFinal.push_back(
            {.duration = durationBack, .angle = Object().LocalAngle(), .ease = m_movementNodes.front().ease});
    }
}

// With nodes at (3, 0) after 3 s and (3, 4) after 4 s more, the length is 7 and the speed 1, so
// the way back of 5 takes 5 s. Zero time or speed is replaced by 1 to avoid dividing by it; a path
// that only turns gets a way back of 0 s.
float MovingObject::CalculateDurationBack() const {
    Vec2 end{};
    float length = 0.0f;
    for (const Node& node : m_movementNodes) {
        // The exchange yields the previous offset while storing this one; the first leg is
        // measured from zero.
        length += Distance(std::exchange(end, node.position), node.position);
    }
    const float duration = DurationOf(m_movementNodes);
    const float speed = length / (duration > 0.0f ? duration : 1.0f);
    return Length(end) / (speed > 0.0f ? speed : 1.0f);
}

MovingObject::Pose MovingObject::ResolvePlatformTransform(float time) const {
    if (time < kShortestTime || m_totalDuration < kShortestTime) {
        return m_original;
    }
    // An empty path has a total of zero and has already returned, so there is a last node here.
    if (m_stopAtLastNode && time >= m_totalDuration) {
        return PoseBetween(m_movementNodes.back(), m_movementNodes.back(), 1.0f);
    }
    float remaining = std::fmod(time, m_totalDuration);
    // The closing node lies at offset zero, so it also serves as the start of the first leg. In a
    // loop of 3, 4 and 5 s, time 17 leaves 5; less the first 3, that is 2 of 4, halfway along the
    // second leg.
    const Node* previous = &m_movementNodesFinal.back();
    for (const Node& node : m_movementNodesFinal) {
        if (remaining <= node.duration) {
            return PoseBetween(*previous, node, node.duration > 0.0f ? remaining / node.duration : 1.0f);
        }
        remaining -= node.duration;
        previous = &node;
    }
    return m_original;
}

MovingObject::Pose MovingObject::PoseBetween(const Node& from, const Node& to, float progress) const {
    // The easing is that of the node being approached, and the clamp keeps a curve that overshoots
    // within the leg.
    const float eased = Clamp01(Eased(to.ease, progress));
    return {m_original.position + Lerp(from.position, to.position, eased), LerpAngle(from.angle, to.angle, eased)};
}

void MovingObject::SimulationStep(float) {
    const Ref<GameTime> time = ObjectTracker::GetAny<GameTime>();
    if (!time) {
        return;
    }
    const Pose pose = ResolvePlatformTransform(time->timeOfSteps());
    // A pinned point is moved in place of the object; the angle is set on the object in both
    // cases.
    if (m_constraint && m_constraint->point().pinned()) {
        m_constraint->point().position = pose.position;
    } else {
        Object().SetLocalPosition(pose.position);
    }
    Object().SetLocalAngle(pose.angle);
}

}  // namespace Tandwick
