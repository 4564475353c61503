/*
 * Opens a single level on its own, watches for its end and lets it be restarted. Launch runs a
 * task that brings up the services, loads the level and hands it to Play. Play builds the
 * simulation and the level and counts the stars; OnUpdate then refits the camera, reports once
 * when no candy is left and replays on Escape.
 */
#include "Game/Scenes/Gameplay/Sandbox/LevelSandbox.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LevelSandbox);

constexpr float kMargin = 0.8f;

Task<> StartServicesAndPlay(std::string levelName) {
    co_await Preloading::InitializeEarly();
    co_await Preloading::InitializeLate();
    const Template<LevelInfo> level = Services::Get<LevelLoader>().LoadSync(levelName);
    if (!level) {
        throw DataError(fmt::format("The level \"{}\" does not load", levelName));
    }
    Template<LevelSandbox>("Gameplay/LevelSandbox").Instantiate().Play(level);
}

void SetWorldSize(SpriteRenderer& sprite, Vec2 size) {
    // The object's scale multiplies the size, so it is divided out: 10 wide at scale 2 needs a
    // size of 5.
    sprite.size = size / Vec2(sprite.Object().LocalScale());
}

}  // namespace

void LevelSandbox::Launch(std::string levelName) {
    Preloading::BeforeSceneLoad();
    SceneManager::Get().Tasks().Run(StartServicesAndPlay(std::move(levelName)));
}

LevelInfo& LevelSandbox::Play(const Template<LevelInfo>& level) {
    if (m_level) {
        m_level->Object().Destroy();
        m_simulation->Destroy();
    }
    m_levelTemplate = level;
    m_simulation = m_simulationTemplate.Instantiate(Object());
    m_level = level.Instantiate(Object());
    ObjectTracker::SortExistingObjectsByHierarchy();

    // Counted before play begins, since ReportEnd takes the stars still present from this total: 3
    // at the start and 1 left reads 2 of 3.
    m_starsTotal = ObjectTracker::Count<Star>();
    m_hasEnded = false;
    SetWorldSize(*m_page, m_level->size + kMargin);
    SetWorldSize(*m_grid, m_level->size);
    FitCamera();
    return *m_level;
}

void LevelSandbox::OnUpdate() {
    if (!m_level) {
        return;
    }
    FitCamera();
    if (!m_hasEnded && !ObjectTracker::Exists<Candy>()) {
        m_hasEnded = true;
        ReportEnd();
    }
    if (Input::WasKeyPressed(Key::Escape)) {
        Play(m_levelTemplate);
    }
}

void LevelSandbox::FitCamera() {
    const Vec2 half = m_level->size * 0.5f + kMargin;
    // The orthographic size is half the visible height. A level of 10 by 16 gives halves of 5.8
    // and 8.8; at an aspect of 0.5 the width needs 5.8 / 0.5 = 11.6, which wins.
    m_camera->orthographicSize = std::max(half.y, half.x / m_camera->Aspect());
}

void LevelSandbox::ReportEnd() {
    const bool isWon = std::ranges::any_of(ObjectTracker::Get<Glumph>(), &Glumph::candyEaten);
    Log::Info("[Sandbox] {} with {} of {} stars", isWon ? "Won" : "Lost", m_starsTotal - ObjectTracker::Count<Star>(),
              m_starsTotal);
}

}  // namespace Tandwick
