#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeWheelFeedbacksConfig.h"

#include "Engine/Data/DataCheck.h"

namespace Tandwick {
namespace {

REGISTER_ASSET(RopeWheelFeedbacksConfig);

/// Keeps the config from being unloaded with other unused assets.
struct LoadedConfig final : System {
    std::shared_ptr<RopeWheelFeedbacksConfig> config = Resources::Load<RopeWheelFeedbacksConfig>();
};

}  // namespace

RopeWheelFeedbacksConfig& RopeWheelFeedbacksConfig::instance() {
    return *Runtime::Get<LoadedConfig>().config;
}

}  // namespace Tandwick
