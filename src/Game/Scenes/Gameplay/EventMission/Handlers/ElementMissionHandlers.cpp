/*
 * Counts bubbles, pumps or cut ropes as their events arrive on the EventBus, and completes the
 * mission as soon as the goal is reached. Bubbles and pumps add up over the run in the shared
 * record, while ropes must fall within one time window of a single try.
 */
#include "Game/Scenes/Gameplay/EventMission/Handlers/ElementMissionHandlers.h"

#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

void ElementUseMissionHandler::ProcessSequenceStart() {
    sequence().sequenceProgress = std::max(sequence().sequenceProgress, 0);
    Save();
}

void ElementUseMissionHandler::OnElementUsed(ObjectId element) {
    // The order of the tests matters: an inactive mission notes nothing, and an element already
    // used does not raise the count.
    if (IsActive() && m_usedThisTry.insert(element).second && ++sequence().sequenceProgress >= goal()) {
        Complete(sequence().sequenceProgress);
    }
}

void ElementUseMissionHandler::ProcessSequenceRestart(LevelStartReason) {
    if (currentState() != Completed) {
        // With 5 counted, 2 of them in this try, the next try starts from 3. A completed mission
        // keeps its count.
        sequence().sequenceProgress -= static_cast<int>(m_usedThisTry.size());
    }
    m_usedThisTry.clear();
}

void ElementUseMissionHandler::ProcessSequenceEnd() {
    // It stays active, as the last level can still be played again.
    JudgeAtLeast(sequence().sequenceProgress, Active);
}

void BubbleMissionHandler::Subscribe() {
    m_subscriptions.Keep(EventBus::Subscribe<OnBubbleActivatedEvent>(
        [this](const OnBubbleActivatedEvent& event) { OnElementUsed(event.Id); }));
}

void PumpMissionHandler::Subscribe() {
    m_subscriptions.Keep(EventBus::Subscribe<OnPumpActivatedEvent>(
        [this](const OnPumpActivatedEvent& event) { OnElementUsed(event.Id); }));
}

void RopeCutMissionHandler::Subscribe() {
    m_subscriptions.Keep(EventBus::Subscribe<RopeCutEvent>([this](const RopeCutEvent& event) { OnRopeCut(event.id); }));
}

void RopeCutMissionHandler::OnRopeCut(int ropeId) {
    if (!IsActive()) {
        return;
    }
    // The first cut opens the window, and a cut after its end opens a new one. With a window of 2
    // seconds, cuts at 0, 1 and 3 count 1, 2 and then 1 again.
    if (m_uniqueRopeIds.empty() || Time::Now() > m_windowEnd) {
        m_uniqueRopeIds.clear();
        m_windowEnd = Time::Now() + m_windowSec;
    }
    m_uniqueRopeIds.insert(ropeId);
    if (const int cuts = static_cast<int>(m_uniqueRopeIds.size()); cuts >= goal()) {
        Complete(cuts);
    }
}

void RopeCutMissionHandler::ProcessSequenceEnd() {
    m_uniqueRopeIds.clear();
    if (IsActive()) {
        NotifyFail(Active);
    }
}

}  // namespace Tandwick
