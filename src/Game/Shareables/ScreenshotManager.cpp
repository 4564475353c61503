/*
 * Hands the target area's rectangle and the camera to Photograph under a fixed file name, then
 * reports a statistics share; if either reference is unset, both steps are skipped.
 */
#include "Game/Shareables/ScreenshotManager.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Shareables/Photograph.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreenshotManager);

void ScreenshotManager::ShareScreenshot() {
    if (m_targetArea && m_camera) {
        Photograph::Export(*m_camera, m_targetArea->Object(), m_targetArea->LocalRect(), m_shareableWidth, kFileName);
        Services::Get<Analytics>().OnStatisticsShared();
    }
}

}  // namespace Tandwick
