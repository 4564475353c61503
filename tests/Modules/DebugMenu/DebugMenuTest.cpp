/*
 * Builds debug menus from small test pages and checks how the widgets follow the values behind
 * them. A page gets its content from a lambda that fills a container. The getters given there are
 * asked again as frames run, so a test changes a local variable, runs a frame or more and looks at
 * the visible text or the control. Changes made through a control come back in callbacks, which
 * the tests record.
 */
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/Dropdown.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Modules/DebugMenu/DebugMenuController.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

// The order counts: the values are 0, 1 and 2, and the dropdown test uses them as option indices.
BOOST_DEFINE_ENUM_CLASS(Twine, Red, Teal, Gold);

// Leaves its content to the lambda it is given. It logs when it is shown or hidden, so that a test
// can count these calls.
class Page final : public ADebugMenu {
public:
    Page(std::string name, DefaultContainer::Constructor construct) : m_name(name), m_construct(construct) {}

    void Construct(IContainer& container) override { m_construct(container); }
    std::string Name() const override { return m_name; }
    void OnShownChanged(bool shown) override { Log::Info("{} {}", m_name, shown ? "shown" : "hidden"); }

private:
    std::string m_name;
    DefaultContainer::Constructor m_construct;
};

class DebugMenuTest : public GameTest {
protected:
    /// Opens page "A" of a menu that also has an empty page "B".
    void Open(DefaultContainer::Constructor construct) {
        std::vector<std::unique_ptr<ADebugMenu>> pages;
        pages.push_back(std::make_unique<Page>("A", construct));
        pages.push_back(std::make_unique<Page>("B", [](IContainer&) {}));
        menu = DebugMenuLoading::LoadDefaultDebugMenu(std::move(pages));
        // The menu is hidden after loading, so it has to be opened before page A is chosen by its
        // toggle.
        menu->OnDebugButtonPressed();
        Switch("A", true);
    }

    template <class Control>
    Control& Shown(std::string_view name = {}) {
        // An empty name takes the first control of the type. The search stays within the menu, and
        // a missing control throws, which ends the test there and not at a null reference.
        for (const Ref<Control>& control : menu->Object().GetAllInChildren<Control>()) {
            if (name.empty() || control->Object().Name() == name) {
                return *control;
            }
        }
        throw std::runtime_error("no such control");
    }

    void Switch(std::string_view name, bool on) {
        Shown<Toggle>(name).SetIsOn(on);
        RunFrames(2);
    }

    static bool Shows(std::string_view text) {
        return std::ranges::count(TextElement::FindVisible(), text, &TextElement::Visible::text) > 0;
    }

    Ref<DebugMenuController> menu;
    // What the callbacks were given, in the order of the calls, so that a missing or repeated call
    // shows as well as a wrong value.
    std::vector<int> reported;
};

TEST_F(DebugMenuTest, OnePageIsOpenAndStaysSoWhileTheMenuIsHidden) {
    Open([](IContainer& page) { page.Button("Go").HideMenuOnClick(); });
    Shown<Button>("Go").onClick.Emit();
    EXPECT_FALSE(menu->IsDebugMenuShown());
    menu->OnDebugButtonPressed();
    // Shown once by Open and once more when the menu came back.
    EXPECT_EQ(CountLogged("A shown"), 2);
    Switch("B", true);
    // Hidden once with the whole menu and once by the turn to B, which also switches A's toggle
    // off.
    EXPECT_EQ(CountLogged("A hidden"), 2);
    EXPECT_FALSE(Shown<Toggle>("A").IsOn());
}

// A page that fails to build loses its own widgets only: the rest of the menu is what finds the fault.
TEST_F(DebugMenuTest, APageThatThrowsWhileBuildingLeavesTheOthersAndAHiddenMenu) {
    std::vector<std::unique_ptr<ADebugMenu>> pages;
    pages.push_back(std::make_unique<Page>("Broken", [](IContainer&) { throw std::runtime_error("no data"); }));
    pages.push_back(std::make_unique<Page>("A", [](IContainer& page) { page.Label("inside"); }));
    menu = DebugMenuLoading::LoadDefaultDebugMenu(std::move(pages));
    EXPECT_FALSE(menu->IsDebugMenuShown());
    // The error is collected and not lost, although loading went on to build the next page and
    // returned a menu.
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("no data")));
    menu->OnDebugButtonPressed();
    Switch("A", true);
    EXPECT_TRUE(Shows("inside"));
}

TEST_F(DebugMenuTest, ASectionClosesWithTheBlockThatHoldsItsToggle) {
    bool allowed = true;
    Open([&](IContainer& page) {
        page.ShowIf([&] { return allowed; },
                    [](IContainer& block) { block.Section("More", [](IContainer& more) { more.Label("inside"); }); });
    });
    Switch("More", true);
    EXPECT_TRUE(Shows("inside"));
    // First the block goes and takes the open section with it. Then the block returns, and the
    // section must be closed and not as it was left.
    for (const bool next : {false, true}) {
        allowed = next;
        RunFrames(2);
        EXPECT_FALSE(Shows("inside"));
    }
}

TEST_F(DebugMenuTest, ASliderFollowsItsGetterAndReportsMovesAndValuesOutOfRange) {
    int value = 3;
    Open([&](IContainer& page) {
        // The larger limit is given first, and the slider must still run from 2 to 9.
        page.IntSlider([&] { return value; }).MinMax(9, 2).OnValueChanged([&](int v) {
            reported.push_back(value = v);
        });
    });
    // The getter reads this variable by reference, so the slider finds the new value when the next
    // frame asks for it.
    value = 5;
    RunFrame();
    EXPECT_EQ(Shown<Slider>().Value(), 5);
    Shown<Slider>().SetValue(7);
    value = 40;
    RunFrames(3);
    // The 5 came from the getter within the range and is not reported. The move to 7 is, and so is
    // 40 after being brought down to 9. The callback writes 9 back into value, so the later frames
    // have nothing more to report.
    EXPECT_THAT(reported, ElementsAre(7, 9));
}

TEST_F(DebugMenuTest, AFloatSliderShowsTwoPlacesRoundedToEvenAndNoTrailingZeros) {
    float value = 0;
    Open([&](IContainer& page) { page.FloatSlider([&] { return value; }).MinMax(0, 10); });
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so the even last digit
    // wins.
    const std::pair<float, std::string_view> cases[] = {{0.125f, "0.12"}, {0.5f, "0.5"}, {5, "5"}, {5.37f, "5.37"}};
    for (const auto& [shown, text] : cases) {
        value = shown;
        RunFrame();
        EXPECT_TRUE(Shows(text)) << text;
    }
}

TEST_F(DebugMenuTest, ADropdownTellsPicksFromOtherChanges) {
    Twine twine = Twine::Teal;
    int picks = 0;
    Open([&](IContainer& page) {
        page.LabelValue("Twine", [&] { return std::optional(twine); });
        page.Dropdown([&] { return twine; })
            .OnValueChanged([&](Twine next) { reported.push_back(static_cast<int>(twine = next)); })
            .OnPicked([&](Twine) { ++picks; });
    });
    twine = Twine::Gold;
    RunFrame();
    Shown<Dropdown>().SetValue(0);
    RunFrame();
    // Gold, 2, was set in the variable and Red, 0, in the control itself. Both are reported as
    // changes of value, but only the second counts as a pick.
    EXPECT_THAT(reported, ElementsAre(2, 0));
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(Shows("Twine:") && Shows("Red"));
}

TEST_F(DebugMenuTest, APerItemListKeepsItsBlocksAndMovesOnFromARemovedItem) {
    std::vector items{4, 5, 6};
    Open([&](IContainer& page) {
        page.ShowForEach([&] { return items; },
                         [&](IContainer& block, int item) {
                             reported.push_back(item);
                             block.Label(fmt::format("item {}", item));
                         });
    });
    EXPECT_TRUE(Shows("item 4") && !Shows("item 5"));
    // The item on show, 4, is gone, and 6 now stands at its index. The list moves on to 6, while 5
    // stays out of sight as before.
    items = {6, 5, 7};
    RunFrames(3);
    EXPECT_TRUE(Shows("item 6") && !Shows("item 4"));
    // A block is built once for its item: 5 and 6 keep theirs although 6 has moved to the front,
    // and only 7 needs a new one.
    EXPECT_THAT(reported, ElementsAre(4, 5, 6, 7));
}

}  // namespace
}  // namespace Tandwick
