/*
 * Connects one mission handler to the level it judges. The scene's start, its restart, the
 * simulation steps and the completion of an event level are passed to the handler, which reads the
 * try back through IMissionLevel and reports through OnStatusChanged. The handler exists from
 * Begin until a restart or the component's destruction; outside that time the calls do nothing.
 */
#include "Game/Scenes/Gameplay/EventMission/MissionProcessor.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Play/LevelCompletion.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Logic/GameTime.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(MissionProcessor);
REGISTER_STEP(MissionProcessor);

void MissionProcessor::OnCreate() {
    ObjectTracker::Track(*this);
}

void MissionProcessor::Begin(const EventMission& mission, LiveEventsManager& events, PlayerProgress& player) {
    // Create yields null for an unknown kind of mission, and the level then plays as if it had
    // none.
    m_handler = BaseMissionHandler::Create(mission, *this, *this, events, player);
}

void MissionProcessor::OnEnable() {
    EventBus::Listen(*this, &MissionProcessor::ProcessLevelComplete);
}

void MissionProcessor::ProcessSequenceStart() {
    if (m_handler) {
        // The standing brought over from earlier tries is shown before the handler begins this
        // one.
        m_handler->ShowStatus(true);
        m_handler->ProcessSequenceStart();
    }
}

void MissionProcessor::ProcessRestart(LevelStartReason reason) {
    if (m_handler) {
        m_handler->ProcessSequenceRestart(reason);
        // The level is stepped until its scene goes, but nothing in it counts any more.
        m_handler.reset();
    }
}

void MissionProcessor::SimulationStep(float) {
    if (m_handler) {
        m_handler->Process();
    }
}

void MissionProcessor::ProcessLevelComplete(const OnEventLevelCompleted& event) {
    if (!m_handler) {
        return;
    }
    if (event.isLastInSequence) {
        m_handler->ProcessSequenceEnd();
    } else {
        m_handler->ProcessNextLevelTransition();
    }
}

void MissionProcessor::OnStatusChanged(const OnMissionStatusChanged& status) {
    // The event goes out even if the level has no notification manager; only the message to the
    // player depends on one.
    EventBus::Post(status);
    const Ref<GameplayNotificationManager> notifications = ObjectTracker::GetAny<GameplayNotificationManager>();
    if (!notifications) {
        return;
    }
    const MissionNotificationPayload payload{status.mission, status.state, status.ignoreSound};
    notifications->ShowNotification(GameplayNotificationFactory::Create(GameplayNotificationType::Mission, payload));
}

std::string MissionProcessor::LevelName() const {
    // This reads the GameSceneController that is tracked at the time of the call, so a handler
    // must not ask for the level before one exists.
    return ObjectTracker::GetAny<GameSceneController>()->settings().eventLevelName();
}

int MissionProcessor::StarsThisTry() const {
    return ObjectTracker::GetAny<GameSceneController>()->stars().collectedThisTry;
}

float MissionProcessor::SecondsThisTry() const {
    return ObjectTracker::GetAny<GameTime>()->timeSinceGameStart();
}

}  // namespace Tandwick
