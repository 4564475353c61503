#pragma once

#include <map>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Shareables/CandyPathRecorder.h"

namespace Tandwick {

class Candy;
class GameSceneController;
class ScreenshotProducer;
class SimulationController;

/// Records a try for the result screen.
class ShareableProducer final : public Component {
public:
    /// Null until the end of the level's first frame. It goes on growing until the scene ends.
    const std::shared_ptr<ShareableInfo>& GetShareableInfo() const { return m_shareableInfo; }
    /// Adds the level's picture to the record.
    void CreateASharableRenderTexture();

private:
    void OnCreate() override;
    void OnStart() override { Run(StartRecording()); }
    void OnUpdate() override;

    Task<> StartRecording();
    void WatchStars();
    void WatchOneWayBouncers();
    float ReplayTime() const;

    Ref<SimulationController> m_simulationController;
    Ref<GameSceneController> m_gameSceneController;
    Ref<ScreenshotProducer> m_screenshotProducer;
    CandyPathRecorder m_pathRecorder;

    std::shared_ptr<ShareableInfo> m_shareableInfo;
    std::map<Ref<Candy>, CandyPathRecorder::Cursor> m_currentPathId;

    COMPONENT(ShareableProducer, Component,
              (m_simulationController, m_gameSceneController, m_screenshotProducer, m_pathRecorder))
};

}  // namespace Tandwick
