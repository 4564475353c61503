#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/SceneManager.h"
#include "Modules/Scenes/SceneInfo.h"
#include "Modules/Scenes/SceneSettings.h"

namespace Tandwick {

/// The queue behind Scenes. It loads one scene at a time: full screens before popups, and no popup over another.
class SceneManagerWrapper final : public System {
public:
    enum class Kind { Switch, Additive, Popup };

    /// A request, which stays in the queue until its controller wakes and takes it.
    struct QueuedScene {
        const SceneInfo* sceneType = nullptr;
        Kind kind = Kind::Switch;
        std::shared_ptr<SceneSettings> settings;
        /// A scene to load in place of the controller's own.
        std::string customSceneName;
        /// Null until the load starts.
        std::shared_ptr<SceneLoad> sceneLoadingOperation;
    };

    static SceneManagerWrapper& Get() { return Runtime::Get<SceneManagerWrapper>(); }

    SceneManagerWrapper();

    /// Refused, with an error, for a controller without a scene name.
    void Enqueue(QueuedScene request);
    /// Takes the request that loaded a controller off the queue, and gives its settings; null when the scene was
    /// loaded outside the queue.
    std::shared_ptr<SceneSettings> OnSceneControllerLoaded(const SceneInfo& sceneType);

    void SetAllowSceneActivation(bool allow);
    bool IsSomeSceneCurrentlyLoading() const;
    bool NothingToShow() const { return m_scenesToShow.empty(); }

private:
    void Step();
    bool GoesBefore(const QueuedScene& candidate, const QueuedScene* choice) const;
    bool CanOpenPopup(const SceneInfo& popup) const;
    void StartLoading(QueuedScene& request);

    std::vector<QueuedScene> m_scenesToShow;
    std::vector<std::string> m_cachedOpenPopups;
    bool m_allowSceneActivation = true;
    Scope m_scope;
};

}  // namespace Tandwick
