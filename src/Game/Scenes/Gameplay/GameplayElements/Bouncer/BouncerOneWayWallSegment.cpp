/*
 * Links wall segments into chains and closes a chain once a target has gone through it. In each
 * step the leftmost segment rebuilds the chain's line and follows all targets against it. When one
 * is far enough past, the segment nearest to the place of passage starts a reaction that runs
 * along the links both ways. That marks every segment it reaches as penetrated, the leftmost too,
 * which ends the watch.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerOneWayWallSegment.h"

#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerTarget.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(BouncerOneWayWallSegment);
REGISTER_STEP(BouncerOneWayWallSegment);

/// No body travels this far in a step.
constexpr float kTeleportDistance = 1.5f;

}  // namespace

void BouncerOneWayWallSegment::OnCreate() {
    // The wall starts open; SwitchOnAfter turns the pad on.
    m_bouncer->SetBouncingEnabled(false);
    ObjectTracker::Track(*this);
}

void BouncerOneWayWallSegment::OnStart() {
    m_rightSegment = FindRightNeighbour();
    if (m_rightSegment) {
        m_rightSegment->m_leftSegment = this;
    }
}

// Walks left to the head of the chain built so far and bars it as a neighbour, so the links can't
// form a ring. A segment that has a left neighbour is passed over, so none gets two.
Ref<BouncerOneWayWallSegment> BouncerOneWayWallSegment::FindRightNeighbour() const {
    // A ring is left open at one joint, since without a leftmost segment nothing would watch it.
    const Segment* leftmost = this;
    while (leftmost->m_leftSegment) {
        leftmost = leftmost->m_leftSegment.Get();
    }
    Ref<Segment> nearest;
    float nearestDistance = m_segmentSearchDistance;
    for (Segment& other : ObjectTracker::Get<Segment>()) {
        const float distance = Distance(rightSidePositionGlobal(), other.leftSidePositionGlobal());
        // The search distance itself still counts, and of two equally near ends the later one
        // wins.
        if (&other != leftmost && !other.m_leftSegment && distance <= nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vec2 BouncerOneWayWallSegment::Center() const {
    return m_materialPoint->Point().position;
}

Vec2 BouncerOneWayWallSegment::HorizontalOffset() const {
    // The ends lie inside the pad: with a width of 3, an inset of 0.3 and a scale of 2, each is
    // 2.4 from the centre.
    const float reach = m_bouncer->surfaceWidth() / 2.0f - m_connectionWidthOffset;
    return LevelSpace::RightOf(Object()) * (Object().LocalScale().x * reach);
}

Vec2 BouncerOneWayWallSegment::leftSidePositionGlobal() const {
    return LevelSpace::PositionOf(Object()) - HorizontalOffset();
}

Vec2 BouncerOneWayWallSegment::rightSidePositionGlobal() const {
    return LevelSpace::PositionOf(Object()) + HorizontalOffset();
}

void BouncerOneWayWallSegment::SimulationStep(float) {
    if (m_bouncer->bouncingEnabled() || m_isPenetrated || m_leftSegment) {
        return;
    }
    // Rebuilt in each step, because the points may have moved.
    TraceChain();
    std::optional<Vec2> penetration;
    for (BouncerTarget& target : ObjectTracker::Get<BouncerTarget>()) {
        if (const std::optional<Vec2> place = FollowTarget(target)) {
            penetration = place;
        }
    }
    if (penetration) {
        const auto distance = [&](Ref<Segment> segment) { return Distance(segment->Center(), *penetration); };
        // The list is reversed, so of two equally near segments the one further right is taken.
        std::ranges::min(std::views::reverse(m_segmentsBuffer), {}, distance)
            ->ActivateWithChainReaction(m_initialActivationDelay);
    }
}

// The line runs from the first segment's left end through the centres of the inner ones to the
// last one's right end. Three segments give three points; a lone segment gives its own two ends.
void BouncerOneWayWallSegment::TraceChain() {
    m_segmentLine = {leftSidePositionLogical()};
    m_segmentsBuffer = {this};
    for (Ref<Segment> segment = m_rightSegment; segment; segment = segment->m_rightSegment) {
        m_segmentsBuffer.push_back(segment);
        if (segment->m_rightSegment) {
            m_segmentLine.push_back(segment->Center());
        }
    }
    m_segmentLine.push_back(m_segmentsBuffer.back()->rightSidePositionLogical());
}

std::optional<Vec2> BouncerOneWayWallSegment::FollowTarget(BouncerTarget& target) {
    const Vec2 position = target.point().position;
    // An entry made just now holds zeros, so a new target is not tested until its next step.
    const auto [entry, isNew] = m_passages.try_emplace(target);
    Passage& passage = entry->second;
    bool isCrossing = !isNew && IsPenetratingLineSegment(passage.beforeCrossing, position);
    if (isCrossing && Distance(passage.previous, position) > kTeleportDistance) {
        Log::Info("Teleportation cancelled the one-way bouncer wall penetration.");
        isCrossing = false;
    }
    passage.previous = position;
    // The start point stays put while the line from it crosses the wall, and moves along
    // otherwise. With the wall at height 0 and a limit of 1, a target going from 0.2 to -0.3 and
    // then -0.9 is 0.5 and then 1.1 away, so the second step reports the midpoint, -0.35. One that
    // turns back in time starts afresh.
    if (!isCrossing) {
        passage.beforeCrossing = position;
    } else if (Distance(passage.beforeCrossing, position) > m_wallPenetrationDistance) {
        return (passage.beforeCrossing + position) / 2.0f;
    }
    return std::nullopt;
}

bool BouncerOneWayWallSegment::IsPenetratingLineSegment(Vec2 from, Vec2 to) const {
    const auto isCrossed = [&](Vec2 start, Vec2 end) {
        return GeometryHelpers::SegmentsIntersect(from, to, start, end);
    };
    return std::ranges::adjacent_find(m_segmentLine, isCrossed) != m_segmentLine.end();
}

void BouncerOneWayWallSegment::ActivateWithChainReaction(float accumulatedDelay) {
    // Marked before the neighbours are called, since each of them calls back to this one.
    if (std::exchange(m_isPenetrated, true)) {
        return;
    }
    Run(SwitchOnAfter(accumulatedDelay));
    for (const Ref<Segment>& neighbour : {m_leftSegment, m_rightSegment}) {
        if (neighbour) {
            // The delay adds up along the chain: with 0.1 at first and 0.3 for each neighbour, the
            // pads switch on after 0.1, 0.4 and 0.7 seconds.
            neighbour->ActivateWithChainReaction(accumulatedDelay + neighbour->m_subsequentActivationDelay);
        }
    }
}

Task<> BouncerOneWayWallSegment::SwitchOnAfter(float seconds) {
    co_await Seconds(seconds);
    m_bouncer->SetBouncingEnabled(true);
}

}  // namespace Tandwick
