#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Camera;
class RectTransform;

/// Exports a rectangle of the statistics screen as a picture.
class ScreenshotManager final : public Component {
public:
    static constexpr std::string_view kFileName = "ShareableStatistics.png";

    void ShareScreenshot();

private:
    Ref<RectTransform> m_targetArea;
    Ref<Camera> m_camera;
    int m_shareableWidth = 500;

    COMPONENT(ScreenshotManager, Component, (m_targetArea, m_camera, m_shareableWidth), (ShareScreenshot))
};

}  // namespace Tandwick
