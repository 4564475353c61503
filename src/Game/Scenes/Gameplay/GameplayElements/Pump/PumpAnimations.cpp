#include "Game/Scenes/Gameplay/GameplayElements/Pump/PumpAnimations.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(PumpAnimations);

constexpr float kParticlesSeconds = 4.0f;

}  // namespace

void PumpAnimations::OnEnable() {
    WhileEnabled().Keep(m_pump->onActivated.Connect([this](Vec2) { OnPumpActivated(); }));
}

void PumpAnimations::OnPumpActivated() {
    if (m_onPumpActivatedEffects) {
        m_onPumpActivatedEffects->Play();
    }
    m_animator->SetTrigger("OnPumpActivated");
}

void PumpAnimations::OnSpawnPumpParticles() {
    const bool blowsBubbles = m_blowParticlesWaterTemplate && IsUnderWater();
    const Template<>& puffTemplate = blowsBubbles ? m_blowParticlesWaterTemplate : m_blowParticlesAirTemplate;
    if (!puffTemplate) {
        return;
    }
    SceneObject& puff = puffTemplate.Instantiate(Object().GetInParents<LevelInfo>()->effectsContainer());
    LevelSpace::SetPosition(puff, LevelSpace::PositionOf(m_pump->Object()));
    puff.SetLocalAngle(AngleOf(LevelSpace::RightOf(m_pump->Object())));
    puff.Destroy(kParticlesSeconds);
}

bool PumpAnimations::IsUnderWater() const {
    constexpr float kLeastDepth = 0.5f;
    const Ref<Water> water = ObjectTracker::GetAny<Water>();
    return water && m_pump->Object().LocalPosition().y < water->Object().LocalPosition().y - kLeastDepth;
}

}  // namespace Tandwick
