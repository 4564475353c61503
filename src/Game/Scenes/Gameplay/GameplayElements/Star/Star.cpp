#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"

#include <vector>

#include "Game/Scenes/Gameplay/GameplayElements/Star/LightStarAnimation.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(StarCollector);
REGISTER_COMPONENT(Star);
// The stars share one look at where the collectors are.
[[maybe_unused]] static const bool kStarIsStepped =
    StepOrder::Register(StepSlot::Star, &Star::StepAll, ObjectTracker::Detail::cachedPoolOf<Star>);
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

void Star::StepAll(float) {
    // Nothing moves a collector from one star's step to the next but what a taken star sets off, so they are looked
    // up once, and again after each star that is taken. The list keeps its memory from step to step.
    static std::vector<CollectorAt> collectors;
    bool collectorsAreKnown = false;
    for (Star& star : ObjectTracker::Get<Star>()) {
        if (star.m_disabled || star.m_darkened) {
            continue;
        }
        if (!collectorsAreKnown) {
            collectors.clear();
            for (StarCollector& collector : ObjectTracker::Get<StarCollector>()) {
                collectors.push_back({&collector, collector.LocalPosition()});
            }
            collectorsAreKnown = true;
        }
        collectorsAreKnown = !star.TryCollect(collectors);
    }
}

// Every star looks at every step, and is taken once: the look is kept small enough to be inlined in the walk.
inline bool Star::TryCollect(std::span<const CollectorAt> collectors) {
    const Vec2 position = Object().LocalPosition2D();
    for (const auto& [collector, at] : collectors) {
        if (Distance(position, at) <= m_collectRadius) [[unlikely]] {
            CollectBy(*collector);
            return true;
        }
    }
    return false;
}

void Star::CollectBy(StarCollector& collector) {
    onStarCollected.Emit();
    EventBus::Post(OnStarCollected{this, collector});
    Object().Destroy();
}

}  // namespace Tandwick
