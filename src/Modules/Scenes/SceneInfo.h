#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/TypeName.h"

namespace Tandwick {

/// What the scene queue knows of a type of controller, taken from the controller's constants.
struct SceneInfo {
    template <class Controller>
    static const SceneInfo& Of() {
        static const SceneInfo info{TypeName<Controller>(), Controller::kSceneName, Controller::kPopupPriority,
                                    Controller::PopupLocations(), Controller::kIsStartUp};
        return info;
    }

    std::string controllerName;
    std::string_view sceneName;
    int priority = 0;
    std::vector<std::string_view> popupLocations;
    bool isStartUp = false;
};

}  // namespace Tandwick
