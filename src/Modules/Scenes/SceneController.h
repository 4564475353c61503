#pragma once

#include "Modules/Scenes/Scenes.h"

namespace Tandwick {

/// The base of the component at the top of every screen. A controller names its file in data/scenes with
/// `static constexpr std::string_view kSceneName`, and may hide the three defaults below with its own.
template <class TController, std::derived_from<SceneSettings> TSettings>
class SceneController : public Component {
public:
    using Settings = TSettings;

    /// Whether the scene may be loaded outside the queue, with default settings.
    static constexpr bool kIsStartUp = false;
    /// Of queued requests of one kind, the highest goes first.
    static constexpr int kPopupPriority = 0;
    /// The scenes over which it may open as a popup; none means any.
    static std::vector<std::string_view> PopupLocations() { return {}; }

    /// What the screen was opened with.
    TSettings& settings() const {
        if (!m_settings) {
            Log::Warning("Settings for '{}' were not set, using default value...", TypeName<TController>());
            m_settings = std::make_shared<TSettings>();
        }
        return *m_settings;
    }

    bool isPopup() const { return Object().GetScene() != &SceneManager::Get().ActiveScene(); }
    /// Closes a popup, at the start of the next frame.
    void UnloadScene() { SceneManager::Get().UnloadAsync(Object().GetScene()->Name()); }

protected:
    /// Takes the place of OnCreate. The settings are there.
    virtual void OnAwake() {}

private:
    void OnCreate() final {
        m_settings = std::static_pointer_cast<TSettings>(
            SceneManagerWrapper::Get().OnSceneControllerLoaded(SceneInfo::Of<TController>()));
        if (!m_settings && TController::kIsStartUp) {
            m_settings = std::make_shared<TSettings>();
        }
        OnAwake();
    }

    mutable std::shared_ptr<TSettings> m_settings;
};

}  // namespace Tandwick
