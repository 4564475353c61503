#pragma once

#include "Game/Scenes/Shared/Transitions/FullscreenTransition.h"

namespace Tandwick {

class IMonthlyContext;

/// How a covered switch differs from the usual one.
struct TransitionOptions {
    std::string customSceneName{};
    /// Replaces the month's transition.
    Template<FullscreenTransition> customTransitionTemplate{};
    /// Waits for all of the month's resources, not only for its transition.
    bool waitForEverythingLoaded = false;
};

/// A screen's way out: switches to another screen behind the month's transition, once nothing else is loading.
class FullscreenTransitionLauncher final : public Component {
public:
    /// Replaces a launch that is still waiting.
    template <class Controller>
    void Launch(typename Controller::Settings settings = {}, TransitionOptions options = {}) {
        auto queueSwitch = [settings = std::move(settings), sceneName = options.customSceneName] {
            Scenes::SwitchTo<Controller>(settings, sceneName);
        };
        m_launch = Run(CoverWhenReady(std::move(queueSwitch), std::move(options)));
    }

private:
    Task<> CoverWhenReady(std::function<void()> queueSwitch, TransitionOptions options);
    Template<FullscreenTransition> ChooseTemplate(const TransitionOptions& options, IMonthlyContext& month) const;

    Template<FullscreenTransition> m_defaultTemplate;
    Ref<SceneObject> m_touchBlocker;
    TaskHandle m_launch;

    COMPONENT(FullscreenTransitionLauncher, Component, (m_defaultTemplate, m_touchBlocker))
};

}  // namespace Tandwick
