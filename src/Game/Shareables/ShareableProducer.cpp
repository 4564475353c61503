/*
 * Records one try for the replay. At the end of the first frame StartRecording has the level's
 * picture taken, creates the shared record and connects to the stars and one-way walls; until then
 * OnUpdate does nothing. From then on each update samples the candies' paths, while signals stamp
 * the moments of collecting and switching. Samples and events use the same clock, ReplayTime, so
 * they line up in the replay. The picture's bytes are added separately, by
 * CreateASharableRenderTexture.
 */
#include "Game/Shareables/ShareableProducer.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameHacks.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/BouncerOneWayWallSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPath.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Game/Shareables/ScreenshotProducer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(ShareableProducer);

void ShareableProducer::OnCreate() {
    ObjectTracker::Track(*this);
}

Task<> ShareableProducer::StartRecording() {
    m_gameSceneController->settings().GetLevelRecord();  // adds the record if it is missing
    co_await EndOfFrame();
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!level) {
        Log::Warning("Couldn't find level info");
        co_return;
    }
    // Has to come before screenshotData is read, which would otherwise still describe the level
    // drawn last.
    m_screenshotProducer->MakeScreenshot(*level);

    const ScreenshotData& picture = ScreenshotProducer::screenshotData();
    // Nothing is awaited from here on, so no update meets a record whose stars and walls are not
    // yet filled in.
    m_shareableInfo = std::make_shared<ShareableInfo>(ShareableInfo{
        .levelSize = level->size,
        .width = picture.width,
        .height = picture.height,
        .cameraSize = picture.cameraSize,
        .extraWidthCoefficient = ScreenshotProducer::textureExtraWidth,
    });
    if (const Ref<Water> water = ObjectTracker::GetAny<Water>()) {
        m_shareableInfo->hasWater = true;
        m_shareableInfo->waterLevel = LevelSpace::PositionOf(water->Object()).y;
    }
    if (const Ref<Glumph> mascot = ObjectTracker::GetAny<Glumph>()) {
        m_shareableInfo->glumphPosition = LevelSpace::PositionOf(mascot->Object());
    }
    m_pathRecorder.hasMagicPaths = ObjectTracker::Exists<MagicPath>();
    WatchStars();
    WatchOneWayBouncers();
}

void ShareableProducer::WatchStars() {
    for (Star& star : ObjectTracker::Get<Star>()) {
        // The handler keeps an index and not a reference, because adding later stars may move the
        // vector's elements.
        const std::size_t index = m_shareableInfo->starsInfo.size();
        m_shareableInfo->starsInfo.push_back({.starId = star.starId,
                                              .collectedBeforeAndDisabled = star.disabled(),
                                              .position = LevelSpace::PositionOf(star.Object())});
        // Already recorded as collected before. It gets no handler, so its collectedThisTry stays
        // false and its time 0.
        if (star.disabled()) {
            GameHacks::CollectStar(star, true);
            continue;
        }
        star.onStarCollected.Connect(*this, [this, index] {
            m_shareableInfo->starsInfo[index].collectedThisTry = true;
            m_shareableInfo->starsInfo[index].time = ReplayTime();
        });
    }
}

void ShareableProducer::WatchOneWayBouncers() {
    for (const BouncerOneWayWallSegment& segment : ObjectTracker::Get<BouncerOneWayWallSegment>()) {
        const std::size_t index = m_shareableInfo->oneWayBouncers.size();
        // The right vector gives the angle: (0, 1) is recorded as 90 degrees. A surface width of 2
        // at an x scale of 1.5 is recorded as 3.
        const Vec2 right = LevelSpace::RightOf(segment.Object());
        m_shareableInfo->oneWayBouncers.push_back(
            {.position = LevelSpace::PositionOf(segment.Object()),
             .width = segment.bouncer()->surfaceWidth() * LevelSpace::ScaleOf(segment.Object()).x,
             .angle = std::atan2(right.y, right.x) * kRadToDeg});
        segment.bouncer()->onBouncingEnabledChanged.Connect(*this, [this, index](bool isOn) {
            // Switching off leaves the time alone, and switching on again overwrites it. A segment
            // that sends no such signal keeps kNeverSwitchedOn.
            if (isOn) {
                m_shareableInfo->oneWayBouncers[index].time = ReplayTime();
            }
        });
    }
}

void ShareableProducer::OnUpdate() {
    if (!m_shareableInfo) {
        return;
    }
    for (Candy& candy : ObjectTracker::Get<Candy>()) {
        const MaterialPoint& point = candy.materialPoint();
        // The map makes a new cursor when it first meets a candy, so one that appears during the
        // try is recorded too.
        m_pathRecorder.Sample(m_shareableInfo->candyPaths, m_currentPathId[candy],
                              {point.position, glm::length(point.velocity()), ReplayTime()});
    }
    // Idle means that no candy moved, so this waits until all of them have been sampled.
    m_pathRecorder.SkipIdleTime(m_simulationController->TimePassed());
}

float ShareableProducer::ReplayTime() const {
    return m_pathRecorder.ReplayTime(m_simulationController->TimePassed());
}

void ShareableProducer::CreateASharableRenderTexture() {
    // Does nothing before the record exists or once it has its bytes, so repeated calls do no
    // harm. The bytes are copied, and the cache keeps its own for the next try.
    if (m_shareableInfo && m_shareableInfo->renderedTexturePNG.empty()) {
        m_shareableInfo->renderedTexturePNG = ScreenshotProducer::GetRenderedTexturePNG();
    }
}

}  // namespace Tandwick
