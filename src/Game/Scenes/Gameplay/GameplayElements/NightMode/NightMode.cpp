#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightMode.h"

#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLight.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/LightStarSoundPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Game/Shareables/ScreenshotProducer.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(NightMode);
REGISTER_STEP(NightMode);

/// Says whether there was any.
bool DarkenScenery() {
    const Ref<NotepadEnvironment> scenery = ObjectTracker::GetAny<NotepadEnvironment>();
    if (scenery) {
        scenery->SetDarkened(true);
    }
    return static_cast<bool>(scenery);
}

PlayJournal::NightLightsStepped WhereTheLightsAre() {
    PlayJournal::NightLightsStepped stepped;
    for (const NightLight& light : ObjectTracker::Get<NightLight>()) {
        stepped.lights.push_back({light.id(), light.position()});
    }
    return stepped;
}

}  // namespace

void NightMode::OnCreate() {
    ObjectTracker::Track(*this);
    const Ref<GameSceneController> game = ObjectTracker::GetAny<GameSceneController>();
    if (game && game->settings().startReason == LevelStartReason::NewLevel && !ScreenshotProducer::isInitialized()) {
        ScreenshotProducer::screenshotCreated().Connect(*this, &NightMode::Initialize);
    } else {
        Initialize();
    }
}

void NightMode::Initialize() {
    m_isScreenshotCreated = true;
    if (!DarkenScenery()) {
        Keep(EventBus::Subscribe<NotepadEnvironmentCreatedEvent>([] { DarkenScenery(); }));
    }
}

Ref<NightLight> NightMode::IsStarInLight(const Star& star) {
    const Vec2 position = star.Object().LocalPosition2D();
    for (NightLight& light : ObjectTracker::Get<NightLight>()) {
        if (light.IsObjectInLight(position)) {
            return light;
        }
    }
    return nullptr;
}

void NightMode::SimulationStep(float) {
    if (m_isScreenshotCreated) {
        for (Star& star : ObjectTracker::Get<Star>()) {
            UpdateStar(star);
        }
    }
    SimulationController::Note(WhereTheLightsAre);
}

void NightMode::UpdateStar(Star& star) {
    const Ref<NightLight> light = IsStarInLight(star);
    if (light && star.darkened()) {
        star.SetDarkened(false);
        m_lightStarSoundPlayer->PlaySound(star.Object().Position(), light->speedMagnitude());
    } else if (!light && !star.darkened()) {
        star.SetDarkened(true);
    }
}

}  // namespace Tandwick
