/*
 * Keeps the requests for screens, and starts one only while no other in the queue is loading.
 * Enqueue, and each scene loaded or unloaded, runs Step, which picks the best request that may
 * open now. That request stays queued, marked by its loading operation, until the new scene's
 * controller calls OnSceneControllerLoaded and takes the settings. Popups opened this way are
 * remembered by name, and hold back further popups until their scenes are closed.
 */
#include "Modules/Scenes/SceneManagerWrapper.h"

#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

bool IsOpen(std::string_view sceneName) {
    return SceneManager::Get().IsOpen(sceneName);
}

}  // namespace

SceneManagerWrapper::SceneManagerWrapper() {
    SceneManager::Get().onSceneLoaded.Connect(m_scope, [this](const std::string&) { Step(); });
    SceneManager::Get().onSceneUnloaded.Connect(m_scope, [this](const std::string&) { Step(); });
}

void SceneManagerWrapper::Enqueue(QueuedScene request) {
    if (request.sceneType->sceneName.empty()) {
        Log::Error("[Scenes] Scene controller '{}' doesn't specify scene name!", request.sceneType->controllerName);
        return;
    }
    // Compares controllers only, against requests of every kind: a queued popup also blocks a
    // switch to its controller, even with other settings.
    if (request.kind == Kind::Switch &&
        Contains(m_scenesToShow | std::views::transform(&QueuedScene::sceneType), request.sceneType)) {
        Log::Warning("Trying to load the same scene twice: '{}', probably a mistake.", request.sceneType->sceneName);
        return;
    }
    m_scenesToShow.push_back(std::move(request));
    Step();
}

std::shared_ptr<SceneSettings> SceneManagerWrapper::OnSceneControllerLoaded(const SceneInfo& sceneType) {
    const auto found = std::ranges::find_if(m_scenesToShow, [&](const QueuedScene& request) {
        // Only a started request matches, so a second one for the same controller that still waits
        // keeps its settings for its own load.
        return request.sceneType == &sceneType && request.sceneLoadingOperation;
    });
    if (found == m_scenesToShow.end()) {
        if (!sceneType.isStartUp) {
            Log::Warning(
                "[Scenes] Scene '{}' was not found in the scenes queue. Did you load it outside of 'Scenes' module?",
                sceneType.controllerName);
        }
        return nullptr;
    }
    if (found->kind == Kind::Popup) {
        m_cachedOpenPopups.push_back(found->sceneLoadingOperation->name);
    }
    // Moved out first, since the erase destroys the request.
    std::shared_ptr<SceneSettings> settings = std::move(found->settings);
    m_scenesToShow.erase(found);
    return settings;
}

void SceneManagerWrapper::SetAllowSceneActivation(bool allow) {
    m_allowSceneActivation = allow;
    // Loads already under way follow the change too; StartLoading passes the value to later ones.
    for (const QueuedScene& request : m_scenesToShow) {
        if (request.sceneLoadingOperation) {
            request.sceneLoadingOperation->allowActivation = allow;
        }
    }
}

bool SceneManagerWrapper::IsSomeSceneCurrentlyLoading() const {
    return std::ranges::any_of(m_scenesToShow, [](const QueuedScene& request) {
        return request.sceneLoadingOperation && !request.sceneLoadingOperation->isDone;
    });
}

void SceneManagerWrapper::Step() {
    // Closed popups must be forgotten before the choice, because CanOpenPopup refuses while this
    // list has an entry.
    std::erase_if(m_cachedOpenPopups, std::not_fn(IsOpen));

    QueuedScene* choice = nullptr;
    for (QueuedScene& request : m_scenesToShow) {
        if (request.sceneLoadingOperation && request.sceneLoadingOperation->isDone) {
            Log::Error("[Scenes] Scene '{}' was already loaded but was not deleted from the queue. Que pasa?",
                       request.sceneType->controllerName);
        } else if (GoesBefore(request, choice)) {
            choice = &request;
        }
    }
    if (choice && !IsSomeSceneCurrentlyLoading()) {
        StartLoading(*choice);
    }
}

bool SceneManagerWrapper::GoesBefore(const QueuedScene& candidate, const QueuedScene* choice) const {
    if (candidate.kind == Kind::Popup && !CanOpenPopup(*candidate.sceneType)) {
        return false;
    }
    // Pairs compare from the left: a popup of priority 100 ranks (false, 100) and loses to a
    // switch of priority 0, (true, 0). Only a strictly higher rank wins, so equals go in order of
    // arrival.
    const auto rank = [](const QueuedScene& request) {
        return std::pair(request.kind != Kind::Popup, request.sceneType->priority);
    };
    return !choice || rank(candidate) > rank(*choice);
}

bool SceneManagerWrapper::CanOpenPopup(const SceneInfo& popup) const {
    return m_cachedOpenPopups.empty() &&
           (popup.popupLocations.empty() || std::ranges::any_of(popup.popupLocations, IsOpen));
}

void SceneManagerWrapper::StartLoading(QueuedScene& request) {
    if (request.sceneType->sceneName.empty()) {
        throw std::logic_error(fmt::format("No scene name specified for scene {}!", request.sceneType->controllerName));
    }
    std::string name =
        request.customSceneName.empty() ? std::string(request.sceneType->sceneName) : request.customSceneName;
    const LoadSceneMode mode = request.kind == Kind::Switch ? LoadSceneMode::Single : LoadSceneMode::Additive;
    request.sceneLoadingOperation = SceneManager::Get().LoadAsync(std::move(name), mode);
    request.sceneLoadingOperation->allowActivation = m_allowSceneActivation;
}

}  // namespace Tandwick
