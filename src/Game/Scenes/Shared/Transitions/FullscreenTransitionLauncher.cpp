#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"

#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(FullscreenTransitionLauncher);

Task<> FullscreenTransitionLauncher::CoverWhenReady(std::function<void()> queueSwitch, TransitionOptions options) {
    if (Services::Get<OrvaneController>().GetOptions().reduceMotionEnabled()) {
        queueSwitch();
        co_return;
    }
    m_touchBlocker->SetActive(true);

    co_await While([] { return Services::Get<IMonthlyContext>().fullscreenTransition().isLoadingRightNow(); });
    co_await While([] { return Services::Get<LevelLoader>().isLoadingSomething(); });
    if (options.waitForEverythingLoaded) {
        co_await While([] { return Services::Get<IMonthlyContext>().IsLoadingSomething(); });
    }
    if (Services::Get<OrvaneController>().orvaneUIVisible()) {
        Log::Info("FullscreenTransition: wait for the orvane UI to hide.");
        co_await While([] { return Services::Get<OrvaneController>().orvaneUIVisible(); });
    }
    FullscreenTransition::Cover(ChooseTemplate(options), queueSwitch);
}

Template<FullscreenTransition> FullscreenTransitionLauncher::ChooseTemplate(const TransitionOptions& options) const {
    if (options.customTransitionTemplate) {
        return options.customTransitionTemplate;
    }
    const Template<>& ofMonth = Services::Get<IMonthlyContext>().fullscreenTransition().cachedResource();
    return ofMonth ? Template<FullscreenTransition>(ofMonth.Name()) : m_defaultTemplate;
}

}  // namespace Tandwick
