#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {
namespace {

/// Shows and forgets the month that the calendar opens on.
class CalendarOverridesDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Calendar Menu"; }

    void Construct(IContainer& page) override {
        page.LabelValue("Remembered month index:", [] { return CurrentProgress().rememberedLevelPackIndex; });
        page.Button("Reset remembered month").OnClick([] {
            CurrentProgress().rememberedLevelPackIndex = -1;
            CommitCurrentProgress();
        });
    }
};

REGISTER_DEBUG_MENU(CalendarOverridesDebugMenu);

}  // namespace
}  // namespace Tandwick
