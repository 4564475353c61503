/*
 * Checks the rows and tabs of the live event's leaderboards. Single rows are spawned from their
 * templates and filled directly, while the tab and filter tests open the real menu, which reads
 * scores submitted beforehand. Player names are a shared concern: a handle is free text and must
 * show exactly as typed.
 */
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Image.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Game/Scenes/Menu/EventLeaderboard/EventLeaderboardEntry.h"
#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardEventMenuController.h"
#include "Game/Scenes/Menu/QuestScreen/EventQuestEntryRecommendation.h"
#include "Game/Scenes/Menu/QuestScreen/QuestLeaderboardEntry.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"
#include "Modules/Scenes/Scenes.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

using testing::ElementsAre;

namespace {

class EventLeaderboardTest : public LiveEventTest {
protected:
    // Packs a time and a star count with the points per star of the running event, the same value
    // that the row tests hand to Init.
    static int Raw(float seconds, int stars) {
        return LeaderboardEventScore::EncodeRawScore(seconds, stars, Events().config().pointsForStar());
    }

    // Empty while the menu is not there, which is what Open polls on.
    static Ref<LeaderboardEventMenuController> Screen() {
        for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
            if (const auto screen = root->Get<LeaderboardEventMenuController>()) {
                return screen;
            }
        }
        return {};
    }

    LeaderboardEventMenuController& Open(EventLeaderboardTab tab) {
        Scenes::SwitchTo<LeaderboardEventMenuController>({.initialTab = tab});
        RunUntil([] { return static_cast<bool>(Screen()); });
        RunSeconds(2);
        return *Screen();
    }

    /// The rows in the list of a tab, each as its name, stars, time and points.
    static std::vector<std::string> Rows(std::string_view list) {
        std::vector<std::string> rows;
        const Ref<SceneObject> items = Screen()->Object().FindInChildren(list)->FindInChildren("Items");
        for (const Ref<SceneObject>& row : items->Children()) {
            std::string line;
            // Texts are joined in the order they have in the row, so a line begins with the place
            // and the name, as in "1. Swift|". The bar is left out only while the line is still
            // empty.
            for (const Ref<TextElement>& text : row->GetAllInChildren<TextElement>()) {
                line += (line.empty() ? "" : "|") + text->text;
            }
            rows.push_back(line);
        }
        return rows;
    }
};

}  // namespace

TEST_F(EventLeaderboardTest, ATopRowIsTintedByItsPlaceAndAHandleIsNeverMarkup) {
    EventLeaderboardEntry& row = *Spawn(R"({"template": "Events/LeaderboardRow"})").Get<EventLeaderboardEntry>();
    const Ref<ProceduralPolygon> podium = row.Object().Find("Podium")->Get<ProceduralPolygon>();
    const Ref<TextElement> name = row.Object().Find("Name")->Get<TextElement>();
    const int points = Events().config().pointsForStar();

    row.Init({.playerId = "a", .playerHandle = "<b>Bold</b>", .score = Raw(60, 30), .rank = 2}, points, false);
    EXPECT_TRUE(podium->Object().IsActive());
    EXPECT_FLOAT_EQ(podium->GetBodySettings().color.a, 0.7f);
    EXPECT_EQ(name->text, "2. <b>Bold</b>");
    // With rich text off the tags are drawn as characters, so a handle cannot restyle the board.
    EXPECT_FALSE(name->format.richText);
    EXPECT_EQ(row.Object().Find("Time")->GetInChildren<TextElement>()->text, "60.00");

    // The same second place, but with the last argument true: the podium tint goes.
    row.Init({.playerId = "a", .playerHandle = "Friend", .score = Raw(60, 30), .rank = 2}, points, true);
    EXPECT_FALSE(podium->Object().IsActive());
    // Rank 0 stands for no place, so the name has no number before it.
    row.Init({.playerId = "a", .playerHandle = "Unplaced", .score = Raw(60, 30), .rank = 0}, points, false);
    EXPECT_EQ(name->text, "Unplaced");
}

TEST_F(EventLeaderboardTest, TheQuestsRowsShowAHandleAsItStands) {
    const LeaderboardEntry entry{.playerId = "a", .playerHandle = "<b>Bold</b>", .score = 4, .rank = 1};
    std::vector<Ref<SceneObject>> rows;
    for (const char* row : {"Quests/Row", "Quests/RowSelf"}) {
        rows.emplace_back(Spawn(fmt::format(R"({{"template": "{}"}})", row)));
        rows.back()->Get<QuestLeaderboardEntry>()->Init(entry);
    }
    rows.emplace_back(Spawn(R"({"template": "Quests/Recommendation"})"));
    rows.back()->Get<EventQuestEntryRecommendation>()->Init(entry, Events().config().pointsForStar(),
                                                            [](EventQuestEntryRecommendation&) {});

    std::vector<std::string> names;
    for (const Ref<SceneObject>& row : rows) {
        for (const Ref<TextElement>& text : row->GetAllInChildren<TextElement>()) {
            // Looks through every text in the row, so the handle is found wherever a template puts
            // it. The recommendation shows it without a place, hence the third name below.
            if (text->text.find("Bold") != std::string::npos) {
                EXPECT_FALSE(text->format.richText) << text->text;
                names.push_back(text->text);
            }
        }
    }
    EXPECT_THAT(names, ElementsAre("1. <b>Bold</b>", "1. <b>Bold</b>", "<b>Bold</b>"));
}

TEST_F(EventLeaderboardTest, TheLastTabIsStoredAtEachChoiceAndAnUnknownOneIsGlobal) {
    // 7 is no known tab and has to read as Global. The tick count of 1 is so low that any real
    // time stored later is greater.
    Stored().openedLeaderboardTab = {.tab = 7, .updatedAtUtcTicks = 1};
    EXPECT_EQ(LiveEventsManager::GetLastOpenedLeaderboardTab(Stored()), EventLeaderboardTab::Global);

    LeaderboardEventMenuController& screen = Open(EventLeaderboardTab::Global);
    // Opening alone counts as a choice and is stored, before any tab is pressed.
    EXPECT_EQ(Stored().openedLeaderboardTab.tab, 0);
    EXPECT_GT(Stored().openedLeaderboardTab.updatedAtUtcTicks, 1);

    screen.ShowFriendsLeaderboard();
    EXPECT_EQ(LiveEventsManager::GetLastOpenedLeaderboardTab(Stored()), EventLeaderboardTab::Friends);
}

TEST_F(EventLeaderboardTest, TheBoardLeavesOutImpossibleRunsButNeverThePlayers) {
    const std::string stat = Events().config().leaderboardStats();
    Submit(AddRival("Steady"), stat, Raw(80, 36));
    Submit(AddRival("Swift"), stat, Raw(40, 38));
    // Forty stars in no time at all is beyond any honest run.
    Submit(AddRival("Sly"), stat, Raw(0.2f, 40));
    // By stars the order is Swift 38, the player 37, Steady 36. Sly's 40 would lead, so if that
    // run were kept, every place below would shift by one.
    Submit(Controller().PlayerId(), stat, Raw(60, 37));

    Open(EventLeaderboardTab::Global);
    const std::vector<std::string> rows = Rows("GlobalList");
    // Three rows from four submissions, numbered without a gap; this also guards the indexing that
    // follows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(rows.front(), testing::StartsWith("1. Swift|"));
    EXPECT_THAT(rows[1], testing::StartsWith("2. "));
    EXPECT_THAT(rows[2], testing::StartsWith("3. Steady|"));
}

}  // namespace Tandwick
