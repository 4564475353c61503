#pragma once

#include "Modules/Scenes/SceneManagerWrapper.h"

/// Opens screens by the type of their controller, which receives the settings. Requests are queued.
namespace Tandwick::Scenes {

template <class Controller>
void Request(SceneManagerWrapper::Kind kind, typename Controller::Settings settings, std::string customSceneName) {
    SceneManagerWrapper::Get().Enqueue({&SceneInfo::Of<Controller>(), kind,
                                        std::make_shared<typename Controller::Settings>(std::move(settings)),
                                        std::move(customSceneName)});
}

/// Replaces every open scene. Ignored, with a warning, while a request for the same controller is queued.
template <class Controller>
void SwitchTo(typename Controller::Settings settings = {}, std::string customSceneName = {}) {
    Request<Controller>(SceneManagerWrapper::Kind::Switch, std::move(settings), std::move(customSceneName));
}

/// Opens over the present screen, as soon as no other popup is open.
template <class Controller>
void OpenPopup(typename Controller::Settings settings = {}, std::string customSceneName = {}) {
    Request<Controller>(SceneManagerWrapper::Kind::Popup, std::move(settings), std::move(customSceneName));
}

/// Opens beside the present screen, without counting as a popup.
template <class Controller>
void OpenAdditive(typename Controller::Settings settings = {}, std::string customSceneName = {}) {
    Request<Controller>(SceneManagerWrapper::Kind::Additive, std::move(settings), std::move(customSceneName));
}

/// While activation is held the present screen runs on, and the one that is loading waits.
inline void SetAllowSceneActivation(bool allow) {
    SceneManagerWrapper::Get().SetAllowSceneActivation(allow);
}

inline bool IsSomeSceneCurrentlyLoading() {
    return SceneManagerWrapper::Get().IsSomeSceneCurrentlyLoading();
}

/// Whether the queue is empty.
inline bool NothingToShow() {
    return SceneManagerWrapper::Get().NothingToShow();
}

}  // namespace Tandwick::Scenes
