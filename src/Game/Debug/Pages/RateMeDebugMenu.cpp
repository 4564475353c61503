/*
 * Shows three values of RateMeManager through lambdas that ask it again at each call, and resets
 * them with a button; the lambdas hold the manager by reference, so it has to outlive the page.
 */
#include "Game/Debug/PageParts.h"
#include "Game/RateMeManager/RateMeManager.h"

namespace Tandwick {
namespace {

/// Shows and resets what the store-review rules have counted.
class RateMeDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Rate Me"; }

    void Construct(IContainer& page) override {
        auto& manager = Services::Get<RateMeManager>();
        page.LabelValue("System popup shown:", [&manager] { return manager.systemPopupShown(); });
        page.LabelValue("Levels finished:", [&manager] { return manager.levelsFinished(); });
        page.LabelValue("PrePrompt shown:", [&manager] { return manager.timesShown(); });
        page.Button("Reset").OnClick([&manager] { manager.ResetCounters(); });
    }
};

REGISTER_DEBUG_MENU(RateMeDebugMenu);

}  // namespace
}  // namespace Tandwick
