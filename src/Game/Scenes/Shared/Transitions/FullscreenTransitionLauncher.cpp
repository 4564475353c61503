/*
 * Holds a scene switch back until the month's transition and the levels have loaded and the orvane
 * UI is hidden, then passes it to FullscreenTransition::Cover(). With reduced motion the switch is
 * queued at once, with neither waits nor cover.
 */
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"

#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(FullscreenTransitionLauncher);

Task<> FullscreenTransitionLauncher::CoverWhenReady(std::function<void()> queueSwitch, TransitionOptions options) {
    auto& orvane = Services::Get<OrvaneController>();
    if (orvane.GetOptions().reduceMotionEnabled()) {
        queueSwitch();
        co_return;
    }
    m_touchBlocker->SetActive(true);

    auto& month = Services::Get<IMonthlyContext>();
    const auto& levels = Services::Get<LevelLoader>();
    // Has to come before ChooseTemplate(), which reads the cached resource: too early a look could
    // find none and settle for the default.
    co_await While([&month] { return month.fullscreenTransition().isLoadingRightNow(); });
    co_await While([&levels] { return levels.isLoadingSomething(); });
    if (options.waitForEverythingLoaded) {
        co_await While([&month] { return month.IsLoadingSomething(); });
    }
    if (orvane.orvaneUIVisible()) {
        Log::Info("FullscreenTransition: wait for the orvane UI to hide.");
        co_await While([&orvane] { return orvane.orvaneUIVisible(); });
    }
    FullscreenTransition::Cover(ChooseTemplate(options, month), queueSwitch);
}

Template<FullscreenTransition> FullscreenTransitionLauncher::ChooseTemplate(const TransitionOptions& options,
                                                                            IMonthlyContext& month) const {
    // A custom template beats the month's, and the month's beats the default. The month's resource
    // is untyped, so a typed template is made from its name.
    if (options.customTransitionTemplate) {
        return options.customTransitionTemplate;
    }
    const Template<>& ofMonth = month.fullscreenTransition().cachedResource();
    return ofMonth ? Template<FullscreenTransition>(ofMonth.Name()) : m_defaultTemplate;
}

}  // namespace Tandwick
