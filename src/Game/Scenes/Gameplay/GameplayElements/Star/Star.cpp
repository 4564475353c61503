#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"

#include "Game/Scenes/Gameplay/GameplayElements/Star/LightStarAnimation.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(StarCollector);
REGISTER_COMPONENT(Star);
REGISTER_STEP(Star);
REGISTER_PAUSE(Star);

void Star::OnCreate() {
    ObjectTracker::Track(*this);
}

void Star::SetDisabled(bool disabled) {
    m_disabled = disabled;
    m_visuals->SetActive(!disabled);
}

void Star::SetDarkened(bool darkened) {
    m_darkened = darkened;
    if (m_lightStarAnimation) {
        m_lightStarAnimation->UpdateLightState(!darkened);
    }
}

void Star::SetPaused(bool paused) {
    if (m_lightStarAnimation) {
        m_lightStarAnimation->SetPaused(paused);
    }
}

void Star::SimulationStep(float) {
    if (m_disabled || m_darkened) {
        return;
    }
    for (StarCollector& collector : ObjectTracker::Get<StarCollector>()) {
        if (Distance(Object().LocalPosition2D(), collector.LocalPosition()) <= m_collectRadius) {
            onStarCollected.Emit();
            EventBus::Post(OnStarCollected{this, collector});
            Object().Destroy();
            return;
        }
    }
}

}  // namespace Tandwick
