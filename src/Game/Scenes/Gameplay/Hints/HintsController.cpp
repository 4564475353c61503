#include "Game/Scenes/Gameplay/Hints/HintsController.h"

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Hints/HintsPlayer.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(HintsController);
REGISTER_STEP(HintsController);

void HintsController::OnCreate() {
    ObjectTracker::Track(*this);
}

void HintsController::OnEnable() {
    EventBus::Listen(*this, &HintsController::HandleStarCollected);
}

bool HintsController::playing() const {
    return m_player->isRunning();
}

bool HintsController::recording() const {
    return m_recorder->recording();
}

void HintsController::SimulationStep(float delta) {
    if (!active()) {
        return;
    }
    if (const Ref<Candy> candy = FindCandy()) {
        m_recorder->RecordCandyPosition(candy->materialPoint().position);
        m_player->ValidateCandyPosition(candy->materialPoint().position);
    }
    if (playing()) {
        m_player->SimulationStep(delta);
    }
}

Ref<Candy> HintsController::FindCandy() {
    if (!m_candy) {
        for (Candy& candy : ObjectTracker::Get<Candy>()) {
            if (!m_candy || candy.type() < m_candy->type()) {
                m_candy = candy;
            }
        }
    }
    return m_candy;
}

void HintsController::HandleStarCollected(const OnStarCollected&) {
    m_recorder->RecordStarCollected();
    m_player->OnStarCollected();
}

void HintsController::OnGravitySwitched() {
    m_recorder->RecordGravitySwitched();
}

void HintsController::OnAttractorEnabled() {
    m_recorder->RecordAttractorEnabled();
}

void HintsController::OnRopeCut(int rope, int link) {
    if (recording() && (rope < 0 || link < 0)) {
        Log::Error("[Hints] Invalid rope cut info recorded (ropeId = {}, linkId = {})", rope, link);
    }
    m_recorder->RecordRopeCut(rope, link);
}

void HintsController::OnWaterLevelChanged(float level) {
    m_recorder->RecordWaterLevel(level);
}

void HintsController::OnCustomCollision(Vec2 impulse) {
    m_recorder->RecordCustomCollisionImpulse(impulse);
}

void HintsController::RecordNightLightsPositions(std::vector<HintLevelRecord::NightLightRecord> nightLights) {
    m_recorder->RecordNightLightPositions(std::move(nightLights));
}

}  // namespace Tandwick
