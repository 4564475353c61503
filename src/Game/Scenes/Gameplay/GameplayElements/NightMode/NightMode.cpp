/*
 * Darkens the page and, in each simulation step, darkens or lights up the stars by their distance
 * to the night lights. OnCreate either starts the night at once or leaves it to the screenshot
 * signal, and until Initialize has run the stars are left as they are. A step gathers the lights
 * once into a shared list, tests each star against it, and then notes where the lights are for the
 * play journal.
 */
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightMode.h"

#include <vector>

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

/// Nothing that a star's change of light sets off moves a light or switches one, so the stars of a step share one look
/// at them. The list keeps its memory from step to step, and its user clears it when done.
std::vector<NightMode::LightAt>& Lights() {
    static std::vector<NightMode::LightAt> lights;
    lights.clear();
    for (NightLight& light : ObjectTracker::Get<NightLight>()) {
        lights.push_back({&light, light.position()});
    }
    return lights;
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
    // Only a new level whose screenshot producer is not yet initialized waits for the picture. Any
    // other start, or a scene with no game controller, goes dark at once.
    if (game && game->settings().startReason == LevelStartReason::NewLevel && !ScreenshotProducer::isInitialized()) {
        ScreenshotProducer::screenshotCreated().Connect(*this, &NightMode::Initialize);
    } else {
        Initialize();
    }
}

void NightMode::Initialize() {
    m_isScreenshotCreated = true;
    // The page may not exist yet. In that case the darkening is repeated when its creation is
    // announced.
    if (!DarkenScenery()) {
        Keep(EventBus::Subscribe<NotepadEnvironmentCreatedEvent>([] { DarkenScenery(); }));
    }
}

NightLight* NightMode::IsStarInLight(const Star& star, std::span<const LightAt> lights) {
    const Vec2 position = star.Object().LocalPosition2D();
    for (const auto& [light, at] : lights) {
        // The edge counts as lit: with a radius of 5, a star exactly 5 away is in the light. The
        // first match wins, not the nearest, so where lights overlap, list order decides whose
        // speed reaches the sound.
        if (Distance(at, position) <= light->radius()) {
            return light;
        }
    }
    return nullptr;
}

void NightMode::SimulationStep(float) {
    if (m_isScreenshotCreated) {
        std::vector<LightAt>& lights = Lights();
        for (Star& star : ObjectTracker::Get<Star>()) {
            UpdateStar(star, lights);
        }
        // No pointer to a light outlives the step.
        lights.clear();
    }
    // This stands outside the check above, so the lights are noted even while night is still
    // waiting.
    SimulationController::Note(WhereTheLightsAre);
}

void NightMode::UpdateStar(Star& star, std::span<const LightAt> lights) {
    const NightLight* light = IsStarInLight(star, lights);
    // Only a change of state acts, so the sound plays once as a star comes into light and not
    // again in every step that it stays there.
    if (light && star.darkened()) {
        star.SetDarkened(false);
        m_lightStarSoundPlayer->PlaySound(star.Object().Position(), light->speedMagnitude());
    } else if (!light && !star.darkened()) {
        star.SetDarkened(true);
    }
}

}  // namespace Tandwick
