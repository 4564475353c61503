#pragma once

#include "Game/Scenes/Menu/ResultScreen/ResultScreenSettings.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

/// Shows how a won level went.
class ResultScreenController final : public SceneController<ResultScreenController, ResultScreenSettings> {
public:
    static constexpr std::string_view kSceneName = "ResultScreen";

private:
    void OnAwake() override;

    COMPONENT(ResultScreenController, SceneController, ())
};

}  // namespace Tandwick
