#pragma once

#include <set>

#include "Engine/Core/EngineObject.h"
#include "Game/Scenes/Gameplay/EventMission/Handlers/BaseMissionHandler.h"

namespace Tandwick {

/// Using so many elements of one kind in a run. Each counts once, and a restart takes back those of its try.
class ElementUseMissionHandler : public BaseMissionHandler {
protected:
    void OnElementUsed(ObjectId element);

private:
    void ProcessSequenceStart() override;
    void ProcessSequenceRestart(LevelStartReason) override;
    void ProcessSequenceEnd() override;

    std::set<ObjectId> m_usedThisTry;
};

/// Counts bubbles.
class BubbleMissionHandler final : public ElementUseMissionHandler {
    void Subscribe() override;
};

/// Counts pumps.
class PumpMissionHandler final : public ElementUseMissionHandler {
    void Subscribe() override;
};

/// Cutting so many ropes within a moment of the first.
class RopeCutMissionHandler final : public BaseMissionHandler {
public:
    explicit RopeCutMissionHandler(float windowSeconds) : m_windowSec(windowSeconds) {}

private:
    void Subscribe() override;
    void ProcessSequenceRestart(LevelStartReason) override { m_uniqueRopeIds.clear(); }
    void ProcessSequenceEnd() override;

    void OnRopeCut(int ropeId);

    float m_windowSec;
    /// In scaled time.
    double m_windowEnd = 0.0;
    std::set<int> m_uniqueRopeIds;
};

}  // namespace Tandwick
