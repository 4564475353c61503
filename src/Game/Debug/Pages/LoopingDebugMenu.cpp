/*
 * Builds a debug page that moves the trusted clock to a chosen day and can make the level packs
 * repeat. Construct copies today's date into three fields, the dropdowns and the slider write to
 * them, and OverrideDate checks the result before it changes the clock. The loop button works
 * apart from these fields and changes only the registry.
 */
#include <chrono>

#include "Engine/Data/EnumNames.h"
#include "Game/Debug/PageParts.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

// Counted from 0, whereas m_month counts from 1 as the clock does: March is 2 here and 3 there.
// Conversions therefore add or subtract 1.
enum class Months { January, February, March, April, May, June, July, August, September, October, November, December };
BOOST_DESCRIBE_ENUM(Months, January, February, March, April, May, June, July, August, September, October, November,
                    December)

constexpr int kOverrideHour = 10;
constexpr int kFirstYear = 2023;
constexpr int kLastYear = 2030;

/// Moves the trusted clock to any day, and shows whether the calendar repeats after its last pack.
class LoopingDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Loop the game"; }

    void Construct(IContainer& page) override {
        const DateTime now = Services::Get<ProtectedTime>().UtcNow();
        m_year = now.Year();
        m_month = now.Month();
        m_day = now.Day();

        // All 31 days are offered whatever the month, which is why OverrideDate has to check the
        // date.
        std::vector<int> days(31);
        std::iota(days.begin(), days.end(), 1);
        page.Label("Day");
        page.Horizontal([&](IContainer& row) {
            row.Dropdown(m_day, days).OnValueChanged([this](int day) { m_day = day; });
            row.Dropdown(static_cast<Months>(m_month - 1)).OnValueChanged([this](Months month) {
                m_month = static_cast<int>(month) + 1;
            });
        });
        page.Label("Year");
        SliderFor(page, m_year, kFirstYear, kLastYear);
        page.Button("Override the date").OnClick([this] { OverrideDate(); }).HideMenuOnClick();
        page.Separator();
        page.LabelValue("Game is looped", [] {
            const auto* registry = Services::TryGet<LevelPackRegistry>();
            return registry ? std::optional(registry->gameIsLooped()) : std::nullopt;
        });
        page.Label("Loop the game after the last available pack.");
        page.Button("Loop now").OnClick(LoopTheGame);
    }

    /// A day that the month lacks, such as 31 April, is refused and leaves the clock alone.
    void OverrideDate() const {
        // The check knows leap years: 29 February 2024 passes and 29 February 2023 does not.
        const std::chrono::year_month_day day{std::chrono::year(m_year), std::chrono::month(m_month),
                                              std::chrono::day(m_day)};
        if (!day.ok()) {
            Log::Error("[LoopingDebugMenu] There is no {} {} {}, so the date stays as it was", m_day,
                       EnumName(static_cast<Months>(m_month - 1)), m_year);
            return;
        }
        // The clock moves first, so the menu that opens last is entered on the new date and
        // without the earlier level selection.
        TravelTo(DateTime(m_year, m_month, m_day, kOverrideHour));
        Services::Get<MenuContext>().ResetSelectedLevel();
        Scenes::SwitchTo<MainMenuController>();
    }

    /// For the rest of the run, the months after the last pack repeat the earlier ones.
    static void LoopTheGame() {
        if (auto* registry = Services::TryGet<LevelPackRegistry>()) {
            // Taking the smaller value never puts an earlier loop off: with 30 packs, 99 becomes
            // 30, but 12 stays 12. A second press changes nothing.
            registry->loopAfter = std::min(registry->loopAfter, registry->packCount());
        }
    }

    int m_day = 1;
    int m_month = 1;
    int m_year = kFirstYear;
};

REGISTER_DEBUG_MENU(LoopingDebugMenu);

}  // namespace
}  // namespace Tandwick
