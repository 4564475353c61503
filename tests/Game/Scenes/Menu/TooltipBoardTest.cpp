/*
 * Spawns a tooltip board and checks which of several competing requests reaches the screen. Each
 * test picks the board's switches in JSON, sends requests, lets simulated time pass and compares
 * the visible texts. The steps of a test build on each other, since a tooltip still open when the
 * next request comes is part of what is checked.
 */
#include "Engine/Text/Text.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Support/PlayerTest.h"

namespace Tandwick {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TooltipBoardTest : public PlayerTest {
protected:
    // The fields are spliced in ahead of the default template, so a list of switches has to end
    // with a comma. The doubled braces are fmt escapes for single ones.
    static TooltipBoard& Board(std::string_view fields = "") {
        return *Spawn(fmt::format(
                          R"({{"Canvas": {{}}, "TooltipBoard": {{{} "defaultTooltipTemplate": "Tooltips/Tooltip"}},
                                      "children": [{{"name": "Spot", "position": [530, 0]}}]}})",
                          fields))
                    .Get<TooltipBoard>();
    }

    static auto Say(std::string text) { return TooltipDynamicLocalizedMessage::FromString(std::move(text)); }

    std::vector<std::string> TextsAfter(float seconds) {
        RunSeconds(seconds);
        std::vector<std::string> texts;
        for (const TextElement::Visible& visible : TextElement::FindVisible()) {
            texts.push_back(visible.text);
        }
        return texts;
    }
};

TEST_F(TooltipBoardTest, ByDefaultASecondRequestOnlyClosesTheFirst) {
    TooltipBoard& board = Board();
    board.ShowTooltip(Say("one"));
    EXPECT_THAT(TextsAfter(4.1f), ElementsAre("one"));
    EXPECT_THAT(TextsAfter(0.5f), IsEmpty());

    // The request for three is refused with a log line and not kept for later. It only starts the
    // closing of two, which is still visible at 0.3 seconds and gone at 0.6, far sooner than the
    // 4.1 seconds a tooltip lasts when left alone.
    board.ShowTooltip(Say("two"));
    board.ShowTooltip(Say("three"));
    EXPECT_TRUE(Logged("too many tooltips"));
    EXPECT_THAT(TextsAfter(0.3f), ElementsAre("two"));
    EXPECT_TRUE(board.hasActiveTooltips());
    EXPECT_THAT(TextsAfter(0.3f), IsEmpty());
    EXPECT_FALSE(board.hasActiveTooltips());
}

TEST_F(TooltipBoardTest, ANewPositionShowsAtOnceAndABusyOneKeepsItsLastRequest) {
    TooltipBoard& board = Board(R"("allowMultipleTooltips": true,)");
    board.ShowTooltip(Say("old"));
    RunSeconds(1);
    board.ShowTooltip(Say("new"), board.Object().Find("Spot"));
    EXPECT_THAT(TextsAfter(0.08f), ElementsAre("old", "new"));

    // Both requests come while Spot is still busy with new, and only the later one survives the
    // wait.
    board.ShowTooltip(Say("dropped"), board.Object().Find("Spot"));
    board.ShowTooltip(Say("last"), board.Object().Find("Spot"));
    EXPECT_THAT(TextsAfter(0.5f), ElementsAre("last"));
}

TEST_F(TooltipBoardTest, AQueueRunsInOrderUntilAnotherBoardEmptiesIt) {
    TooltipBoard& board = Board(R"("allowTooltipsQueue": true, "autoHidePreviousTooltips": false,)");
    for (const char* text : {"one", "two", "three"}) {
        board.ShowTooltip(Say(text), {}, {}, 1);
    }
    EXPECT_THAT(TextsAfter(1), ElementsAre("one"));
    EXPECT_THAT(TextsAfter(1), ElementsAre("two"));
    // The request to this second board also drops three, which is still waiting in the first one's
    // queue.
    Board().ShowTooltip(Say("other"));
    EXPECT_THAT(TextsAfter(1), ElementsAre("other"));
}

TEST_F(TooltipBoardTest, ShowsACountdownOnlyWhenThereIsOne) {
    TooltipBoard& board = Board(R"("allowMultipleTooltips": true,)");
    const Template<Tooltip> timer("Tooltips/WithTimer");
    // The half second keeps the checks away from a change of digit: after 1 second 41.5 remain and
    // the text has 41, after 2 more 39.5 remain and it has 39.
    const DateTime end = Services::Get<ProtectedTime>().UtcNow() + TimeSpan::FromSeconds(42.5);
    board.ShowTooltip(TooltipWithTimerMessage::FromString("d", end, true).WithTimerHeader("e"), {}, timer);
    EXPECT_THAT(TextsAfter(1), ElementsAre("d", "e", testing::HasSubstr("41")));
    EXPECT_THAT(TextsAfter(2), ElementsAre("d", "e", testing::HasSubstr("39")));
    board.ShowTooltip(TooltipWithTimerMessage::FromString("f", end, false), {}, timer);
    EXPECT_THAT(TextsAfter(1), ElementsAre("f"));
}

}  // namespace

}  // namespace Tandwick
