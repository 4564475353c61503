/*
 * Keeps a trail of recent positions for each touch and hands it to the ropes, which test
 * themselves against it and cut. Touch events start, extend and drop the trails, frame updates age
 * them, and simulation steps can extend and test them again. All of these share the map of trails
 * and one clock, which only frame updates advance. Recorded cuts skip the trails and find their
 * rope by the number given to it in a step.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCutter.h"

#include <algorithm>

#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/SiblingNumbering.h"
#include "Game/Scenes/Gameplay/Visuals/FingerTrace/FingerTracesManager.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(RopeCutter);
REGISTER_STEP(RopeCutter);

constexpr float kMinPointDistance = 0.01f;
/// A slow frame does not cost a trail more of its life than this.
constexpr float kMaxTimerDelta = 0.033333335f;

}  // namespace

void RopeCutter::OnCreate() {
    ObjectTracker::Track(*this);
}

void RopeCutter::OnEnable() {
    // Trails from before the component was enabled must not join up with new touches.
    m_activeCuts.clear();
    InputManager::Listen(*this);
}

bool RopeCutter::OnTouchDown(int touchId, Vec2 position) {
    UpdateCutInfo(m_activeCuts[touchId], position);
    if (m_traces) {
        m_traces->StartTrace(touchId, position);
    }
    return true;
}

void RopeCutter::OnDrag(int touchId, Vec2, Vec2 to) {
    CutInfo& trail = m_activeCuts[touchId];
    UpdateCutInfo(trail, to);
    if (m_traces) {
        m_traces->ContinueTrace(touchId, trail.points);
    }
    if (m_cutting == Cutting::Never) {
        return;
    }
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        rope.Cut(trail.points, false);
    }
}

void RopeCutter::OnTouchUp(int touchId, Vec2) {
    m_activeCuts.erase(touchId);
    if (m_traces) {
        m_traces->FinishTrace(touchId);
    }
}

void RopeCutter::OnUpdate() {
    // Expiry times are measured on this clock, so the cap on a frame's share keeps a trail from
    // vanishing in one long frame.
    m_timer += std::min(Time::Delta(), kMaxTimerDelta);
    for (auto& [touchId, trail] : m_activeCuts) {
        DropExpiredPoints(trail);
        if (m_cutting == Cutting::Always) {
            UpdateCutInfo(trail, m_inputManager->LastTouchPosition(touchId));
        }
        if (m_traces) {
            m_traces->ContinueTrace(touchId, trail.points);
        }
    }
}

void RopeCutter::SimulationStep(float) {
    // Numbering comes before the early return, because replayed cuts look ropes up by number in
    // the other cutting modes too.
    AssignRopeIds();
    if (m_cutting != Cutting::Always) {
        return;
    }
    for (auto& [touchId, trail] : m_activeCuts) {
        UpdateCutInfo(trail, m_inputManager->LastTouchPosition(touchId));
        for (Rope& rope : ObjectTracker::Get<Rope>()) {
            rope.Cut(trail.points, false);
        }
    }
}

void RopeCutter::OnHintRopeCut(const HintLevelRecord::RopeCut& cut) {
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        if (rope.ropeId == cut.ropeId) {
            // CutAfterPoint plays no effects itself, so they are started here, and only if it did
            // cut.
            if (rope.CutAfterPoint(cut.chainLink)) {
                rope.PlayCutEffects();
            }
            return;
        }
    }
    Log::Error("[Hints] Failed to find rope {}", cut.ropeId);
}

void RopeCutter::UpdateCutInfo(CutInfo& trail, Vec2 position) const {
    // The distance is taken from the last kept point, so slow movement still adds up: in steps of
    // 0.004 the third one, at 0.012, is kept.
    if (trail.points.empty() || Distance(trail.points.back(), position) >= kMinPointDistance) {
        trail.points.push_back(position);
        trail.pointsLifetime.push_back(m_timer + m_pointLifetime);
    }
}

void RopeCutter::DropExpiredPoints(CutInfo& trail) const {
    // Points are stored in order of expiry, so checking the front is enough. The newest point
    // stays even when expired, which gives a resting finger's next movement a point to start from.
    while (trail.points.size() > 1 && trail.pointsLifetime.front() < m_timer) {
        trail.points.erase(trail.points.begin());
        trail.pointsLifetime.erase(trail.pointsLifetime.begin());
    }
}

void RopeCutter::AssignRopeIds() {
    const auto needsId = [](const Rope& rope) { return rope.ropeId < 0; };
    // Ropes are new in few steps: only then are they gathered and sorted.
    if (std::ranges::any_of(ObjectTracker::Get<Rope>(), needsId)) {
        m_lastRopeIndex = NumberInSiblingOrder(&Rope::ropeId, m_lastRopeIndex, needsId);
    }
}

}  // namespace Tandwick
