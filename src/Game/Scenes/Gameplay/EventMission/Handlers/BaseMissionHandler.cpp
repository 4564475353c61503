/*
 * Picks the rule for the player's mission, joins it to the record that outlasts a try, and carries
 * its verdicts to the player and to the stored progress. A rule judges through Complete,
 * NotifyFail or JudgeAtLeast; these write the state into the shared record first, then have the
 * manager keep it, then report it. A restart drops the handler, so whatever the next try must know
 * has to be in that record.
 */
#include "Game/Scenes/Gameplay/EventMission/Handlers/BaseMissionHandler.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Gameplay/EventMission/Handlers/CleanRunMissionHandlers.h"
#include "Game/Scenes/Gameplay/EventMission/Handlers/ElementMissionHandlers.h"
#include "Game/Scenes/Gameplay/EventMission/Handlers/StarMissionHandlers.h"
#include "Game/Scenes/Gameplay/EventMission/Handlers/TimeMissionHandler.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

// Two kinds share CollectStarsMissionHandler and differ in the condition alone: at most the goal,
// or exactly the goal.
std::unique_ptr<BaseMissionHandler> HandlerFor(EventMissionTypeId type, const EventMissionManager& missions) {
    using enum EventMissionTypeId;
    switch (type) {
        case EVENT_MISSION_ALL_STARS:
            return std::make_unique<CollectAllStarsMissionHandler>();
        case EVENT_MISSION_STARS:
            return std::make_unique<CollectStarsAtLeastHandler>();
        case EVENT_MISSION_AVOID_STARS:
            return std::make_unique<CollectStarsMissionHandler>(MissionCompleteConditionType::LessThanOrEqualTo);
        case EVENT_MISSION_STARS_PRECISE:
            return std::make_unique<CollectStarsMissionHandler>(MissionCompleteConditionType::EqualTo);
        case EVENT_MISSION_NO_RESTART_BUTTON:
            return std::make_unique<NoRestartButtonMissionHandler>();
        case EVENT_MISSION_NO_CANDY_LOST:
            return std::make_unique<FinishWithoutLosingCandyMissionHandler>();
        case EVENT_MISSION_TIME:
            return std::make_unique<TimeMissionHandler>();
        case EVENT_MISSION_BUBBLES:
            return std::make_unique<BubbleMissionHandler>();
        case EVENT_MISSION_PUMPS:
            return std::make_unique<PumpMissionHandler>();
        case EVENT_MISSION_CUT_ROPES:
            return std::make_unique<RopeCutMissionHandler>(missions.config().ropeCutMissionWindowSeconds);
    }
    return nullptr;
}

// Yields the record the manager returned, not a copy of it, so later changes reach that same
// object. A saved record of another mission is not taken up; a new one starts instead, and the
// manager does not get it until the first Save. Restarting lasts from one try to the next: a
// mission lost and then restarted becomes Active here, while Failed stays Failed.
std::shared_ptr<MissionSequenceData> ResumeSequence(EventMissionTypeId type, const EventMissionManager& missions) {
    const auto& saved = missions.sequenceData();
    if (!saved || saved->missionId != type) {
        return std::make_shared<MissionSequenceData>(MissionSequenceData{.missionId = type});
    }
    if (saved->state == MissionSequenceState::Restarting) {
        saved->state = MissionSequenceState::Active;
    }
    return saved;
}

}  // namespace

// The level, the notification handler, the events and the player are kept as bare pointers and
// must outlive the handler; the mission is copied. Subscribe comes last, since its callbacks may
// use all of these members.
std::unique_ptr<BaseMissionHandler> BaseMissionHandler::Create(const EventMission& mission, const IMissionLevel& level,
                                                               IMissionNotificationHandler& notificationHandler,
                                                               LiveEventsManager& events, PlayerProgress& player) {
    auto handler = HandlerFor(mission.missionId, events.mission);
    if (handler) {
        handler->m_level = &level;
        handler->m_notificationHandler = &notificationHandler;
        handler->m_events = &events;
        handler->m_player = &player;
        handler->m_missionData = mission;
        handler->m_sequenceData = ResumeSequence(mission.missionId, events.mission);
        handler->Subscribe();
    }
    return handler;
}

const EventRun& BaseMissionHandler::Run() const {
    return m_events->run;
}

void BaseMissionHandler::Save() const {
    m_events->mission.SaveMissionSequenceData(m_sequenceData);
}

void BaseMissionHandler::SaveAs(MissionSequenceState state) {
    m_sequenceData->state = state;
    Save();
}

// The progress is set before SaveAs, so that the saved record already holds it. Progress is
// committed only if the manager's ProcessSequenceEnd returns true.
void BaseMissionHandler::Complete(int progress) {
    m_sequenceData->sequenceProgress = progress;
    SaveAs(Completed);
    Report(Completed, false);
    if (m_events->mission.ProcessSequenceEnd(m_player->GetProgress().eventData, Services::Get<ProtectedTime>().UtcNow(),
                                             *m_sequenceData)) {
        m_player->CommitProgress();
    }
}

// The player is told of a failure whatever state is stored: with Active the mission goes on after
// the message. The flag is what lets FailedInThisTry tell a fresh loss from one taken over from an
// earlier try.
void BaseMissionHandler::NotifyFail(MissionSequenceState state) {
    m_justNotified = true;
    SaveAs(state);
    Report(Failed, false);
}

void BaseMissionHandler::JudgeAtLeast(int count, MissionSequenceState stateOnFailure) {
    if (!IsActive()) {
        return;
    }
    if (count >= goal()) {
        Complete(count);
    } else {
        NotifyFail(stateOnFailure);
    }
}

void BaseMissionHandler::Report(MissionSequenceState state, bool ignoreSound) const {
    m_notificationHandler->OnStatusChanged({m_missionData, state, ignoreSound});
}

}  // namespace Tandwick
