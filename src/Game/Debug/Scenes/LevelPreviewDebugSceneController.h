#pragma once

#include "Game/Levels/LevelDescription.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class LevelPreview;
class LevelPreviewEffects;

struct LevelPreviewDebugSceneSettings : SceneSettings {
    LevelDescription level = LevelDescription::invalid();
};

/// One day's card alone, as the main menu would show it, locked or not. Opened over the calendar, it closes back to
/// it; opened on its own, it goes on to the calendar.
class LevelPreviewDebugSceneController final
    : public SceneController<LevelPreviewDebugSceneController, LevelPreviewDebugSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "Debug/LevelPreviewDebugScene";

    void OnBackButtonPressed();

private:
    void OnStart() override;
    Task<> ShowPreview();

    Ref<LevelPreview> m_preview;
    Ref<LevelPreviewEffects> m_previewEffects;

    COMPONENT(LevelPreviewDebugSceneController, SceneController, (m_preview, m_previewEffects), (OnBackButtonPressed))
};

}  // namespace Tandwick
